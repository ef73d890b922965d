// The RFID reader's replies and settings, without a port; and over a pseudo-terminal, the replies framed
// by line however the port's reads cut them, and a device that goes away.
#include <QThread>
#include <gtest/gtest.h>

#include "platform/devices/RfidReader.h"
#include "tests/support/PseudoTerminal.h"

namespace {

using namespace devices;

TEST(RfidReader, RepliesGiveTheCardsTagOrNothing)
{
    struct Case {
        const char* reply;
        std::optional<QString> tag;
    };
    const Case cases[] = {
        {",,E20000172211014418901234,1,-61", QStringLiteral("E2000017")},  // the tag's first eight characters
        {",,AB12", QStringLiteral("AB12")},                               // a shorter tag whole
        {",,AB12\r\n", QStringLiteral("AB12")},                           // the line break is no part of it
        {",,E2000017,", QStringLiteral("E2000017")},
        {"ERR,,E2000017", std::nullopt},  // first field not empty
        {",1,E2000017", std::nullopt},    // second field not empty
        {",E2000017", std::nullopt},      // fewer than three fields
        {"E2000017", std::nullopt},
        {"", std::nullopt},
        {"\x01\x7f\xff garbled ~~", std::nullopt},
        {"\r\nOK\r\n", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseRfidReply(QString::fromLatin1(c.reply)), c.tag) << c.reply;
}

TEST(RfidReader, SettingsWordsBecomeTheReadersCodes)
{
    const std::pair<const char*, const char*> parities[] = {
        {"Even", "e"}, {"ODD", "o"}, {"none", "n"}, {"Mark", "m"}, {"Space", "s"}, {"", ""}, {"Evenly", ""}};
    for (const auto& [word, letter] : parities)
        EXPECT_EQ(RfidParityLetter(QString::fromLatin1(word)), QString::fromLatin1(letter)) << word;

    const std::pair<const char*, const char*> beepers[] = {
        {"High", "0"}, {"medium", "1"}, {"LOW", "2"}, {"Quiet", "3"}, {"", "0"}, {"Loud", "0"}};
    for (const auto& [word, code] : beepers)
        EXPECT_EQ(RfidBeeperCode(QString::fromLatin1(word)), QString::fromLatin1(code)) << word;

    EXPECT_EQ(RfidStartCommands(QStringLiteral("150"), QStringLiteral("2")),
              QStringList({QStringLiteral("connect"), QStringLiteral("setantennaconfiguration .power 150"),
                           QStringLiteral("setattr .attnum 140 .atttype B .attvalue 2"), QStringLiteral("inventory")}));
}

TEST(RfidReader, PortSettingsNameTheirDevice)
{
    const std::pair<const char*, const char*> ports[] = {
        {"Com1", "/dev/ttyS0"},
        {"COM3", "/dev/ttyS2"},  // written in capitals it is still port 3
        {"com16", "/dev/ttyS15"},
        {" Com3 ", "/dev/ttyS2"},
        {"3", "/dev/ttyS2"},
        {"/dev/ttyUSB0", "/dev/ttyUSB0"},  // a device path as it is
        {"Com0", ""},
        {"Com", ""},
        {"COMX", ""},
        {"", ""},
        {"LPT1", ""},
    };
    for (const auto& [port, device] : ports)
        EXPECT_EQ(SerialDeviceForPort(QString::fromLatin1(port)), QString::fromLatin1(device)) << port;
}

class RfidPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device.Valid());
        QObject::connect(&reader, &RfidReader::Received, [this](const QString& line) {
            if (const auto tag = ParseRfidReply(line))
                tags << *tag;
        });
        QObject::connect(&reader, &RfidReader::DeviceLost, [this](const QString& reason) { lost << reason; });
        reader.Start({device.Device(), "9600", "None", "8", "1", "150", "Low"});
        device.ReadUntil("inventory\r\n");
    }
    PseudoTerminal device;
    RfidReader reader;
    QStringList tags;
    QStringList lost;
};

TEST_F(RfidPortTest, RepliesAreFramedByLineHoweverTheyArrive)
{
    const auto send = [&](const QByteArray& bytes) {
        device.Write(bytes);
        QThread::msleep(20);
        QCoreApplication::processEvents();
    };
    send(",,E200");                              // a reply split across reads
    send("1234\r\n");
    send(QByteArray("#noise\r\n\x15\0\xFF,,TAG00002\r\n", 23));  // noise before a reply
    send(",,TAG00003\r\n,,TAG00004\r\n");         // two replies in one read
    for (const char byte : QByteArray(",,TAG00005\r\n")) {  // a byte at a time
        device.Write(QByteArray(1, byte));
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
    const QStringList expected{"E2001234", "TAG00002", "TAG00003", "TAG00004", "TAG00005"};
    EXPECT_TRUE(PseudoTerminal::RunUntil([&] { return tags.size() >= expected.size(); }));
    EXPECT_EQ(tags, expected);
}

TEST_F(RfidPortTest, ADeviceThatGoesAwayIsReportedAndClosingDoesNotThrow)
{
    device.Hangup();
    EXPECT_TRUE(PseudoTerminal::RunUntil([&] { return !lost.isEmpty(); }));
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_NO_THROW(reader.Stop());
    ASSERT_EQ(lost.size(), 1);
}

}  // namespace
