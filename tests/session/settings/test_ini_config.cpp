// One value of an INI file, written and read back; the card reader's settings read at once.
#include <QFile>
#include <QTemporaryDir>

#include "session/settings/RfidSettingsFile.h"
#include "session/settings/modIniConfig.h"
#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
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

namespace {

// The reader's seven settings come from one reading of the file: the settings window saving meanwhile
// cannot hand the reader half old, half new settings. The file is a pipe here, which gives the whole
// settings to the first reading and only a port to any later one.
TEST(IniConfig, TheReadersSettingsComeFromOneReadingOfTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RFIDSettings.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    std::atomic<bool> stop{false};
    // A later reading may close the pipe before the writer is done with it; that is no failure here.
    const auto previousPipeHandler = std::signal(SIGPIPE, SIG_IGN);
    std::thread device([&] {
        for (int reading = 0; !stop; ++reading) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
            const QByteArray text = reading == 0 ? "[RFID]\r\nPort=Com3\r\nSpeed=9600\r\nParity=Even\r\nDataBit=8\r\n"
                                                   "StopBits=1\r\nPower=200\r\nBeeper=High\r\n"
                                                 : "[RFID]\r\nPort=Com9\r\n";
            if (fd >= 0) {
                (void)!::write(fd, text.constData(), size_t(text.size()));
                ::close(fd);
            }
            // A reading ends only when the reader finds no writer on the pipe: opened again at once, the
            // pipe could keep a busy machine's reader from ever reaching the end of its reading.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const devices::RfidSettings settings = session::ReadRfidSettings(path);
    stop = true;
    // Lets the pipe's writer through once more, so that it sees the stop.
    const int release = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    device.join();
    if (release >= 0)
        ::close(release);
    std::signal(SIGPIPE, previousPipeHandler);
    EXPECT_EQ(QStringList({settings.Port, settings.Speed, settings.Parity, settings.DataBit, settings.StopBits,
                           settings.Power, settings.Beeper}),
              QStringList({"Com3", "9600", "Even", "8", "1", "200", "High"}));
}

}  // namespace
