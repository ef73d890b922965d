// The RFID reader's replies and settings, without a port.
#include <gtest/gtest.h>

#include "platform/devices/RfidReader.h"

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

}  // namespace
