// Every writing transaction of the program that writes for a visit reads the visit's states again through
// the one guard, inside the transaction and before it writes; the places that need none are listed here, each
// with why. And every read the guard sends takes the row's update lock, so that on the hospital's server two
// workstations cannot both pass it.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "session/shared/database/VisitGuard.h"

namespace {

struct Place {
    QString file;      // relative to the tree
    QString function;  // the function that begins the transaction
    int line;
};

// The folders of the program's own code; the embedded server's stand-ins and the database layer begin the
// transactions of their own work and are not the program's saves.
const QStringList kProgramFolders = {"app",       "assessment",      "bedside",         "charges",  "chart",   "components",
                                     "discharge_instructions", "discharge_order", "er_record", "medication", "menu_reports",
                                     "nursing",   "operating_room",  "patients",        "receivables", "registration",
                                     "requests",  "results",         "session"};

// The places that begin a writing transaction without the guard, and why they need none.
struct Exempt {
    const char* file;
    const char* function;
    const char* why;
};
const Exempt kExempt[] = {
#include "tests/app/UnguardedTransactions.inc"
};

// The name of the function whose body holds the position: the nearest line above it that begins a definition
// at the margin.
QString EnclosingFunction(const QString& text, qsizetype position)
{
    static const QRegularExpression definition(QStringLiteral(R"(^[A-Za-z][^;\n]*?\b([A-Za-z_]\w*)\s*\()"),
                                               QRegularExpression::MultilineOption);
    QString name;
    for (auto it = definition.globalMatch(text.left(position)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString line = m.captured(0);
        if (line.startsWith(QLatin1String("namespace")) || line.startsWith(QLatin1String("using")) ||
            line.startsWith(QLatin1String("return")))
            continue;
        name = m.captured(1);
    }
    return name;
}

// The text of the block that holds the position, from the position to the block's closing brace.
QString RestOfBlock(const QString& text, qsizetype position)
{
    int depth = 0;
    for (qsizetype i = position; i < text.size(); ++i) {
        if (text[i] == u'{')
            ++depth;
        else if (text[i] == u'}' && --depth < 0)
            return text.mid(position, i - position);
    }
    return text.mid(position);
}

QList<Place> UnguardedTransactions()
{
    static const QRegularExpression begins(QStringLiteral(R"(\b(?:db::)?Transaction\s+\w+\s*[({])"));
    QList<Place> places;
    const QDir tree(QStringLiteral(ER_SOURCE_DIR));
    for (const QString& folder : kProgramFolders) {
        QDirIterator files(tree.filePath(folder), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = begins.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                if (RestOfBlock(text, m.capturedEnd()).contains(QLatin1String("GuardVisit(")))
                    continue;
                places.append({tree.relativeFilePath(path), EnclosingFunction(text, m.capturedStart()),
                               int(text.left(m.capturedStart()).count(u'\n')) + 1});
            }
        }
    }
    return places;
}

TEST(GuardedTransactionsTest, EveryWritingTransactionGuardsItsVisitOrIsListedWithWhy)
{
    QStringList unlisted;
    QList<const Exempt*> used;
    for (const Place& place : UnguardedTransactions()) {
        const Exempt* found = nullptr;
        for (const Exempt& exempt : kExempt)
            if (place.file == QLatin1String(exempt.file) && place.function == QLatin1String(exempt.function))
                found = &exempt;
        if (found)
            used << found;
        else
            unlisted << QStringLiteral("%1:%2 (%3)").arg(place.file).arg(place.line).arg(place.function);
    }
    EXPECT_TRUE(unlisted.isEmpty()) << "transactions without the visit's guard, on no list:\n"
                                    << unlisted.join(u'\n').toStdString();
    for (const Exempt& exempt : kExempt) {
        EXPECT_TRUE(used.contains(&exempt)) << "listed but guarded or gone: " << exempt.file << " " << exempt.function;
        EXPECT_GT(qstrlen(exempt.why), 20u) << exempt.file << " " << exempt.function << ": say why it needs no guard";
    }
}

// The reads the guard sends, as the hospital's server receives them: each under the row's update lock, held
// to the end of the transaction.
TEST(GuardedTransactionsTest, EveryReadOfTheGuardTakesTheRowsUpdateLock)
{
    const QStringList statements = modGlobals::GuardStatements();
    ASSERT_FALSE(statements.isEmpty());
    for (const QString& statement : statements)
        EXPECT_TRUE(statement.contains(QLatin1String("WITH (UPDLOCK, HOLDLOCK)"))) << statement.toStdString();
}

}  // namespace
