// Rules over the program's sources. Windows keep no SQL of their own: every statement of a subsystem is in
// its data modules, where a reader finds them all and a test calls them without a window. A window that
// runs a statement itself is named. The pages of the chart ask whether its header was read before they save
// or print from it.
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A window's files: frmX.cpp and its parts (frmX_Design.cpp, ...), the main window's, the toolbar control's.
bool IsWindowFile(const QString& name)
{
    return name.endsWith(QLatin1String(".cpp")) &&
           (name.startsWith(QLatin1String("frm")) || name.startsWith(QLatin1String("mdi")) || name.startsWith(QLatin1String("ctr")));
}

TEST(SourceRules, NoWindowRunsAStatementOfItsOwn)
{
    // The session connection asked for a statement, or any connection given statement text.
    static const QRegularExpression statement(
        QStringLiteral(R"(Db\(\)\s*\.\s*(Open|Execute|Call)\b|\b(Open|Execute|Call)\(\s*(QStringLiteral\(\s*)?")"));
    const QString root = QStringLiteral(ER_SOURCE_DIR);
    QStringList offenders;
    int windows = 0;
    QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = path.mid(root.size() + 1);
        if (relative.startsWith(QLatin1String("build")) || relative.startsWith(QLatin1String("tests/")) ||
            relative.startsWith(QLatin1String("platform/")) || !IsWindowFile(files.fileName()))
            continue;
        ++windows;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = statement.globalMatch(text); match.hasNext();)
            offenders << relative + QStringLiteral(": ") + match.next().captured(0);
    }
    EXPECT_GT(windows, 20) << "the walk found the windows";
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

}  // namespace

namespace {

// A window's files by their stem: ProfilePage.cpp and ProfilePage_Save.cpp are one window.
QString WindowOf(const QString& relative)
{
    const qsizetype slash = relative.lastIndexOf(u'/');
    QString stem = relative.mid(slash + 1).section(u'.', 0, 0).section(u'_', 0, 0);
    return relative.left(slash + 1) + stem;
}

// The places that read the chart's header as it stands, each with why that is sure after a failed read.
struct DirectReader {
    const char* window;
    int reads;  // the calls of PatientHeaderValues() and AdmissionValues() in its files
    const char* why;
};
const DirectReader kDirectReaders[] = {
    {"nursing/vitals/VitalSignsTab", 1, "the admission date, read only once HeaderUnread() said the header was read"},
    {"nursing/notes/NursesNotesTab", 1, "the admission date as the earliest day of a note, not read while HeaderUnread()"},
    {"nursing/profile/ProfilePage", 1, "shows the header's diagnosis and complaints; its save asks HeaderRefusesSave() first"},
    {"app/ProgramWiring", 1, "hands the header to the ward request windows it opens (not checked here: their own issue)"},
};

}  // namespace

// A page of the chart that saves or prints from the chart's header asks first whether the header was read:
// after its failed read the header's boxes are empty, and a save would blank what is stored, a print would
// go out without the patient. Such a page takes the header through HeaderToPrint() or asks
// HeaderRefusesSave(); a direct read of the header is one of the few listed above, each with its reason, so
// that a new one (or one more in a listed window) fails here until it is shown to be sure.
TEST(SourceRules, AWindowReadsTheChartsHeaderOnlyAfterAskingWhetherItWasRead)
{
    static const QRegularExpression direct(QStringLiteral(R"(\b(PatientHeaderValues|AdmissionValues)\(\))"));
    static const QRegularExpression asks(QStringLiteral(R"(\b(HeaderToPrint|HeaderRefusesSave|HeaderUnread)\(\))"));
    const QString root = QStringLiteral(ER_SOURCE_DIR);
    QHash<QString, int> reads;
    QSet<QString> asking;
    QDirIterator files(root, QStringList{QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = path.mid(root.size() + 1);
        // The chart keeps the header and marks it unread; the tests are not the program.
        if (relative.startsWith(QLatin1String("build")) || relative.startsWith(QLatin1String("tests/")) ||
            relative.startsWith(QLatin1String("chart/window/")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        const QString window = WindowOf(relative);
        for (auto match = direct.globalMatch(text); match.hasNext(); match.next())
            ++reads[window];
        if (asks.match(text).hasMatch())
            asking.insert(window);
    }
    QStringList faults;
    QSet<QString> listed;
    for (const DirectReader& reader : kDirectReaders) {
        const QString window = QString::fromLatin1(reader.window);
        listed.insert(window);
        if (reads.value(window) != reader.reads)
            faults << QStringLiteral("%1 reads the header %2 times, listed for %3 (%4)")
                          .arg(window)
                          .arg(reads.value(window))
                          .arg(reader.reads)
                          .arg(QLatin1String(reader.why));
    }
    for (auto it = reads.constBegin(); it != reads.constEnd(); ++it)
        if (!listed.contains(it.key()))
            faults << it.key() + QStringLiteral(" reads the chart's header without HeaderToPrint() or HeaderRefusesSave()");
    for (const DirectReader& reader : kDirectReaders) {
        const QString window = QString::fromLatin1(reader.window);
        if (window != QLatin1String("app/ProgramWiring") && !asking.contains(window))
            faults << window + QStringLiteral(" never asks whether the header was read");
    }
    for (const char* page : {"nursing/vitals/VitalSignsTab", "nursing/profile/ProfilePage", "results/tab/ResultTabPage"})
        if (!asking.contains(QString::fromLatin1(page)))
            faults << QString::fromLatin1(page) + QStringLiteral(" prints or saves from the header and never asks whether it was read");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
