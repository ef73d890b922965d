// Windows keep no SQL of their own: every statement of a subsystem is in its data modules, where a reader
// finds them all and a test calls them without a window. A window that runs a statement itself is named.
#include <QDirIterator>
#include <QFile>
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
