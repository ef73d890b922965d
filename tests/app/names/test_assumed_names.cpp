// The hospital's server holds the program's tables as its databases are documented to hold them, and may
// lack any other. Every table and column the program's statements and report templates name is therefore
// either one of those documented (documented_names.txt beside the schema) or on the list of names the program
// assumes beyond them (assumed_names.txt), which the README says the hospital's server must hold and which
// the program's guards and look-ups consult. A new statement that names something on neither list fails here.
//
// The names are read twice: from the sources (every statement written there, whether a test runs it or not)
// and from the statements the program sent while the other test programs ran, as the connection received
// them (built whole from whatever pieces, macros and arguments made them). This program runs after them all.
#include <QSet>
#include <iostream>

#include <gtest/gtest.h>

#include "platform/db/Catalogue.h"
#include "tests/app/names/ProgramNames.h"
#include "tests/support/StatementsSeen.h"

namespace {

const QString kRoot = QStringLiteral(ER_SOURCE_DIR);

QString SchemaFile(const char* name)
{
    return kRoot + QStringLiteral("/platform/server/schema/") + QLatin1String(name);
}

QString Places(const QStringList& places)
{
    QStringList shown = places.mid(0, 3);
    if (places.size() > 3)
        shown << QStringLiteral("... %1 more").arg(places.size() - 3);
    return shown.join(QStringLiteral(", "));
}

class AssumedNamesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const program_names::Schema schema = program_names::ReadSchema(kRoot);
        schema_ = new program_names::Schema(schema);
        const program_names::Use read = program_names::ReadUses(kRoot, schema);
        QList<QPair<QString, QString>> seen;
        for (const statements_seen::Seen& one : statements_seen::Read(qEnvironmentVariable(statements_seen::kFolderVariable)))
            seen.append({one.place, one.statement});
        sentStatements_ = seen.size();
        const program_names::Use sent = program_names::ReadSent(seen, schema);
        used_ = new QMap<QString, QStringList>(read.places);
        readPlaces_ = read.places.size();
        for (auto it = sent.places.constBegin(); it != sent.places.constEnd(); ++it)
            for (const QString& place : it.value())
                (*used_)[it.key()] << place + QStringLiteral(" (sent)");
    }
    static void TearDownTestSuite()
    {
        delete used_;
        delete schema_;
    }

    static bool InSchema(const QString& name)
    {
        const QString table = name.section(u'.', 0, 2);
        const QString column = name.section(u'.', 3);
        return schema_->contains(table) && (column.isEmpty() || schema_->value(table).contains(column));
    }

    static inline program_names::Schema* schema_ = nullptr;
    // Each name the program uses, with the places that name it in the sources or sent a statement naming it.
    static inline QMap<QString, QStringList>* used_ = nullptr;
    static inline qsizetype readPlaces_ = 0;
    // The distinct statements the program sent while the other test programs ran (none when this one runs
    // by itself, outside the suite).
    static inline qsizetype sentStatements_ = 0;
};

TEST_F(AssumedNamesTest, EveryNameTheProgramUsesIsDocumentedOrAssumed)
{
    ASSERT_GT(readPlaces_, 500) << "the reading found the program's statements";
    std::cout << sentStatements_ << " distinct statements the program sent were read\n";
    const QStringList documentedList = program_names::ReadNameList(SchemaFile("documented_names.txt"));
    const QStringList assumedList = program_names::ReadNameList(SchemaFile("assumed_names.txt"));
    const QSet<QString> documented(documentedList.begin(), documentedList.end());
    const QSet<QString> assumed(assumedList.begin(), assumedList.end());
    QStringList unlisted;
    for (auto it = used_->constBegin(); it != used_->constEnd(); ++it)
        if (!documented.contains(it.key()) && !assumed.contains(it.key()))
            unlisted << it.key() + QStringLiteral("  (") + Places(it.value()) + u')';
    EXPECT_TRUE(unlisted.isEmpty()) << "named by the program, on neither list (documented_names.txt when the hospital's "
                                       "databases are documented to hold it, else assumed_names.txt):\n"
                                    << unlisted.join(u'\n').toStdString();
}

// The list says what the hospital's server must hold: nothing the program no longer names, nothing the
// documentation gives, nothing the embedded server lacks; and it is the list the program itself reads.
// Some names only a statement built as the program runs shows (a column a setting names, a length the
// typed-text check asks): whether a name is still used is told only with the statements the suite sent.
TEST_F(AssumedNamesTest, TheListHoldsOnlyNamesTheProgramAssumes)
{
    const QStringList documentedList = program_names::ReadNameList(SchemaFile("documented_names.txt"));
    const QSet<QString> documented(documentedList.begin(), documentedList.end());
    const QStringList assumed = program_names::ReadNameList(SchemaFile("assumed_names.txt"));
    ASSERT_FALSE(assumed.isEmpty());
    if (sentStatements_ == 0)
        std::cout << "No statements sent were read: whether each name is still used is not judged\n";
    QStringList wrong;
    for (const QString& name : assumed) {
        if (!InSchema(name))
            wrong << name + QStringLiteral(": not in the embedded server's schema");
        else if (sentStatements_ > 0 && !used_->contains(name))
            wrong << name + QStringLiteral(": named by no statement of the program");
        if (documented.contains(name))
            wrong << name + QStringLiteral(": on the documented list too");
        if (assumed.count(name) > 1)
            wrong << name + QStringLiteral(": listed twice");
        // A column of a table the documentation never gives is assumed with its table.
        const QString table = name.section(u'.', 0, 2);
        if (name != table && !documented.contains(table) && !assumed.contains(table))
            wrong << name + QStringLiteral(": its table is on neither list");
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();

    QStringList read;
    for (const db::AssumedName& name : db::AssumedNames())
        read << (name.column.isEmpty() ? name.table : name.table + u'.' + name.column);
    EXPECT_EQ(read, assumed) << "the program reads the list as it stands in the tree";
}

}  // namespace
