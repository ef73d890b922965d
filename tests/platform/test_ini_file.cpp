// The settings file reader and writer: values as the hospital's files hold them, and writes that change
// nothing but the key written.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/files/IniFile.h"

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

}  // namespace
