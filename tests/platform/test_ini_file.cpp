// The settings file reader and writer: values as the hospital's files hold them, and writes that change
// nothing but the key written.
#include <QFile>
#include <unistd.h>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/files/IniFile.h"
#include "tests/support/ChildProcess.h"

namespace {

QString WriteFixture(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

QByteArray FileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

TEST(IniFile, ReadsValuesAsWritten)
{
    QTemporaryDir dir;
    const QString path = WriteFixture(dir,
                                      "; The reader's settings\r\n"
                                      "[rfid]\r\n"
                                      "Port=COM3;old\r\n"
                                      "Folder=C:\\Hospital\\ER\\data\r\n"
                                      "Line=9600,N,8,1\r\n"
                                      "  Power  =  200  \r\n"
                                      "Quoted=\"  spaced  \"\r\n"
                                      "Empty=\r\n"
                                      "#Beeper=Low\r\n"
                                      "Name=Ni\xF1o\r\n"
                                      "Port=Com9\r\n"
                                      "\r\n"
                                      "[Other]\r\n"
                                      "Port=Com1\r\n"
                                      "[RFID]\r\n"
                                      "Speed=9600\r\n");
    const IniFile ini(path);
    struct Case {
        const char* section;
        const char* key;
        QString value;
    };
    const Case cases[] = {
        {"RFID", "Port", QStringLiteral("COM3;old")},  // no comment cut from a value; the first of two keys
        {"Rfid", "PORT", QStringLiteral("COM3;old")},  // names ignore letter case
        {"RFID", "Folder", QStringLiteral("C:\\Hospital\\ER\\data")},
        {"RFID", "Line", QStringLiteral("9600,N,8,1")},
        {"RFID", "Power", QStringLiteral("200")},
        {"RFID", "Quoted", QStringLiteral("  spaced  ")},
        {"RFID", "Empty", QString()},
        {"RFID", "#Beeper", QString()},               // a comment is no key
        {"RFID", "Beeper", QString()},
        {"RFID", "Name", QStringLiteral("Ni\u00F1o")},  // a file in the workstation's code page
        {"Other", "Port", QStringLiteral("Com1")},
        {"RFID", "Speed", QString()},                 // only the first of two same-named sections counts
        {"Missing", "Port", QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini.Value(QString::fromLatin1(c.section), QString::fromLatin1(c.key)), c.value)
            << c.section << "/" << c.key;
    }
    EXPECT_TRUE(ini.Contains(QStringLiteral("rfid"), QStringLiteral("empty")));
    EXPECT_FALSE(ini.Contains(QStringLiteral("RFID"), QStringLiteral("Beeper")));
    EXPECT_EQ(IniFile(dir.filePath(QStringLiteral("none.ini"))).Value(QStringLiteral("RFID"), QStringLiteral("Port")), "");
}

TEST(IniFile, WritingOneKeyChangesOnlyItsLine)
{
    struct Case {
        const char* name;
        QByteArray before;  // "<no file>" for none
        const char* section;
        const char* key;
        const char* value;
        QByteArray after;
    };
    const QByteArray commented = "; The reader\r\n[RFID]\r\nPort = Com1\r\n  Speed=9600\r\n\r\n; Others\r\n[Other]\r\nX=1\r\n";
    const Case cases[] = {
        {"a key present keeps its spelling and spacing", commented, "rfid", "PORT", "COM3",
         "; The reader\r\n[RFID]\r\nPort = COM3\r\n  Speed=9600\r\n\r\n; Others\r\n[Other]\r\nX=1\r\n"},
        {"a missing key goes after its section's last key", commented, "RFID", "Beeper", "High",
         "; The reader\r\n[RFID]\r\nPort = Com1\r\n  Speed=9600\r\nBeeper=High\r\n\r\n; Others\r\n[Other]\r\nX=1\r\n"},
        {"a missing section goes at the end, in the file's line endings", "[Other]\nX=1\n", "RFID", "Port", "Com3",
         "[Other]\nX=1\n[RFID]\nPort=Com3\n"},
        {"a file without a last line break", "[RFID]\nPort=Com1", "RFID", "Speed", "9600",
         "[RFID]\nPort=Com1\nSpeed=9600\n"},
        {"a section without keys", "[RFID]\n; none yet\n", "RFID", "Port", "Com3", "[RFID]\nPort=Com3\n; none yet\n"},
        {"only the first of two same keys", "[RFID]\r\nPort=Com1\r\nPort=Com2\r\n", "RFID", "Port", "Com3",
         "[RFID]\r\nPort=Com3\r\nPort=Com2\r\n"},
        {"a value is written as it is", "[RFID]\r\n", "RFID", "Folder", "C:\\ER\\x;y,\"z\"",
         "[RFID]\r\nFolder=C:\\ER\\x;y,\"z\"\r\n"},
        {"a byte order mark stays", "\xEF\xBB\xBF[RFID]\r\nPort=Com1\r\n", "RFID", "Port", "Com2",
         "\xEF\xBB\xBF[RFID]\r\nPort=Com2\r\n"},
        {"no file yet", "<no file>", "RFID", "Port", "Com3", "[RFID]\r\nPort=Com3\r\n"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = c.before == "<no file>" ? dir.filePath(QStringLiteral("settings.ini")) : WriteFixture(dir, c.before);
        IniFile ini(path);
        ini.SetValue(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        ASSERT_TRUE(ini.Save()) << c.name << ": " << ini.ErrorString().toStdString();
        EXPECT_EQ(FileText(path), c.after) << c.name;
        EXPECT_EQ(IniFile(path).Value(QString::fromLatin1(c.section), QString::fromLatin1(c.key)),
                  QString::fromLatin1(c.value))
            << c.name << ": read back";
    }
}

TEST(IniFile, AFileThatCannotBeWrittenSaysSoAndKeepsItsText)
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("missing folder/settings.ini")));
    ini.SetValue(QStringLiteral("RFID"), QStringLiteral("Port"), QStringLiteral("Com3"));
    EXPECT_FALSE(ini.Save());
    EXPECT_FALSE(ini.ErrorString().isEmpty());
    EXPECT_EQ(ini.Text(), QByteArray("[RFID]\r\nPort=Com3\r\n"));
}

QByteArray Utf16LE(const char16_t* text)
{
    QByteArray bytes("\xFF\xFE");
    for (; *text; ++text)
        bytes += char(*text & 0xFF), bytes += char(*text >> 8);
    return bytes;
}

// A file keeps its encoding and line ends: its values read right, and a write changes only the key's line,
// in the file's own form.
TEST(IniFile, EncodingsAndLineEndsReadAndStayAsTheFileHasThem)
{
    struct Case {
        const char* name;
        QByteArray before;
        const char* readKey;
        QString read;
        const char* value;  // written to Port
        QByteArray after;
    };
    const Case cases[] = {
        {"a Latin-1 value ending in an accented letter", "[RFID]\r\nName=Jos\xE9", "Name", QStringLiteral("Jos\u00E9"), "Com3",
         "[RFID]\r\nName=Jos\xE9\r\nPort=Com3\r\n"},
        {"a Latin-1 file keeps its code page", "[RFID]\r\nName=Pe\xF1\xE1\r\nPort=Com1\r\n", "Name", QStringLiteral("Pe\u00F1\u00E1"),
         "Com3", "[RFID]\r\nName=Pe\xF1\xE1\r\nPort=Com3\r\n"},
        {"UTF-16 with a byte order mark", Utf16LE(u"[RFID]\r\nName=Pe\u00F1a\r\nPort=Com1\r\n"), "Name", QStringLiteral("Pe\u00F1a"),
         "Com3", Utf16LE(u"[RFID]\r\nName=Pe\u00F1a\r\nPort=Com3\r\n")},
        {"CR alone ends the lines", "[RFID]\rPort=Com1\rSpeed=9600\r", "Speed", QStringLiteral("9600"), "Com3",
         "[RFID]\rPort=Com3\rSpeed=9600\r"},
        {"CR alone, a key added", "[Other]\rX=1\r", "X", QStringLiteral("1"), "Com3", "[Other]\rX=1\r[RFID]\rPort=Com3\r"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = WriteFixture(dir, c.before);
        IniFile ini(path);
        EXPECT_EQ(ini.Value(QStringLiteral("RFID"), QString::fromLatin1(c.readKey)) + ini.Value(QStringLiteral("Other"), QString::fromLatin1(c.readKey)),
                  c.read)
            << c.name;
        ASSERT_TRUE(ini.SetValue(QStringLiteral("RFID"), QStringLiteral("Port"), QString::fromLatin1(c.value))) << c.name;
        ASSERT_TRUE(ini.Save()) << c.name;
        EXPECT_EQ(FileText(path), c.after) << c.name;
    }
}

// A value with a line break would write lines of its own, a new section among them: it is refused.
TEST(IniFile, AValueWithALineBreakIsRefused)
{
    QTemporaryDir dir;
    const QByteArray text = "[RFID]\r\nPort=Com1\r\n[Other]\r\nX=1\r\n";
    IniFile ini(WriteFixture(dir, text));
    for (const char* value : {"Com3\r\n[Other]\r\nX=2", "Com3\n[Evil]", "Com3\r"}) {
        EXPECT_FALSE(ini.SetValue(QStringLiteral("RFID"), QStringLiteral("Port"), QString::fromLatin1(value))) << value;
        EXPECT_FALSE(ini.ErrorString().isEmpty());
    }
    EXPECT_FALSE(ini.SetValue(QStringLiteral("RFID]\n[Other"), QStringLiteral("X"), QStringLiteral("2")));
    EXPECT_EQ(ini.Text(), text);
}

// (file): as an account that may not read the file but may replace it, sets one key and saves.
int SaveWithoutReading(const QStringList& args)
{
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        return 3;
    IniFile ini(args.value(0));
    Say(ini.Unreadable() ? QStringLiteral("unreadable") : QStringLiteral("read"));
    ini.SetValue(QStringLiteral("RFID"), QStringLiteral("Port"), QStringLiteral("Com3"));
    Say(ini.Save() ? QStringLiteral("saved") : QStringLiteral("refused"));
    return 0;
}
const ChildRoutineRegistration kSaveWithoutReading("ini-save-without-reading", SaveWithoutReading);

// A file that cannot be read is never replaced by what was set: its other sections would be lost.
TEST(IniFile, AFileThatCannotBeReadIsNotRewritten)
{
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
    const QByteArray text = "[RFID]\r\nPort=Com1\r\n[Other]\r\nX=1\r\n";
    const QString path = WriteFixture(dir, text);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    auto child = StartChild(QStringLiteral("ini-save-without-reading"), {path});
    const QStringList said = FinishChild(*child);
    ASSERT_EQ(child->exitCode(), 0) << said.join(u'\n').toStdString();
    EXPECT_EQ(said, QStringList({"unreadable", "refused"}));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(FileText(path), text);
}

}  // namespace
