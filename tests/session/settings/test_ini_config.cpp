// One value of an INI file, written and read back.
#include <QFile>
#include <QTemporaryDir>

#include "session/settings/modIniConfig.h"
#include "tests/support/ErTest.h"

namespace {

using namespace modIniConfig;

TEST(IniConfig, ValueWrittenIsReadBackAndTheFileIsCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RFIDSettings.ini"));
    EXPECT_EQ(ReadIniValue(QStringLiteral("RFID"), QStringLiteral("Port"), path), "") << "no file yet";

    EXPECT_TRUE(WriteIniValue(QStringLiteral("RFID"), QStringLiteral("Port"), QStringLiteral("3"), path));
    EXPECT_TRUE(WriteIniValue(QStringLiteral("RFID"), QStringLiteral("Settings"), QStringLiteral("9600,N,8,1"), path));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(ReadIniValue(QStringLiteral("RFID"), QStringLiteral("Port"), path), "3");
    EXPECT_EQ(ReadIniValue(QStringLiteral("RFID"), QStringLiteral("Settings"), path), "9600,N,8,1");
    EXPECT_EQ(ReadIniValue(QStringLiteral("RFID"), QStringLiteral("Missing"), path), "");
    EXPECT_EQ(ReadIniValue(QStringLiteral("Other"), QStringLiteral("Port"), path), "");

    EXPECT_TRUE(WriteIniValue(QStringLiteral("RFID"), QStringLiteral("Port"), QStringLiteral("4"), path));
    EXPECT_EQ(ReadIniValue(QStringLiteral("RFID"), QStringLiteral("Port"), path), "4") << "a second write replaces";
}

TEST(IniConfig, HandWrittenFileIsReadAndLongValuesAreCutTo49Characters)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RFIDSettings.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[RFID]\r\nPort=2\r\nSettings=9600,N,8,1\r\nLong=" + QByteArray(60, 'x') + "\r\n");
    file.close();
    EXPECT_EQ(ReadIniValue(QStringLiteral("RFID"), QStringLiteral("Port"), path), "2");
    EXPECT_EQ(ReadIniValue(QStringLiteral("RFID"), QStringLiteral("Settings"), path), "9600,N,8,1");
    EXPECT_EQ(ReadIniValue(QStringLiteral("RFID"), QStringLiteral("Long"), path), QString(49, u'x'));
}

TEST(IniConfig, WriteThatCannotReachTheFileAnswersFalse)
{
    QTemporaryDir dir;
    // The path names a folder, which no INI file can replace.
    EXPECT_FALSE(WriteIniValue(QStringLiteral("RFID"), QStringLiteral("Port"), QStringLiteral("3"), dir.path()));
}

}  // namespace
