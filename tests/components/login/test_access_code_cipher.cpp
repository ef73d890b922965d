// The access-code cipher: what the server compares depends on every character of it.
#include <gtest/gtest.h>

#include "components/login/AccessCodeCipher.h"

namespace {

using components::AccessCodeKey;
using components::EncryptDecrypt;

const AccessCodeKey kKey{QStringLiteral("TESTCIPHERKEY"), 0x3C};

TEST(AccessCodeCipher, EnciphersToTheSeedAndOnePairPerCharacter)
{
    struct Case {
        AccessCodeKey key;
        QString plain;
        QString enciphered;
    };
    // Worked out apart from this code; " 8" shows a value below 16 written as a blank and one digit.
    const Case cases[] = {
        {kKey, QString(), QStringLiteral("3C")},
        {kKey, QStringLiteral(" "), QStringLiteral("3C 8")},
        {kKey, QStringLiteral("test-code"), QStringLiteral("3CE4 FD1127C9656F21D")},
        {kKey, QStringLiteral("é€"), QStringLiteral("3C72B7")},  // ANSI codes 0xE9 and 0x80
        {{QStringLiteral("WINDHARBORLUX"), 90}, QStringLiteral("demo2026"), QStringLiteral("5AE9 63DE853C2A69E")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain.toStdString());
        EXPECT_EQ(EncryptDecrypt(QStringLiteral("E"), c.key, c.plain), c.enciphered);
        EXPECT_EQ(EncryptDecrypt(QStringLiteral("D"), c.key, c.enciphered), c.plain);
    }
}

TEST(AccessCodeCipher, EveryAnsiCharacterFromOneTo254ComesBack)
{
    QString all;
    for (int code = 1; code <= 254; ++code)
        if (code < 0x80 || code >= 0xA0)
            all += QChar(char16_t(code));
    // The code page's own characters of 0x80..0x9F, as typed on the workstation.
    all += QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    const QString enciphered = EncryptDecrypt(QStringLiteral("E"), kKey, all);
    EXPECT_EQ(enciphered.size(), 2 + 2 * all.size());
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("D"), kKey, enciphered), all);
}

TEST(AccessCodeCipher, OtherModesAndInvalidKeysGiveNothing)
{
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("X"), kKey, QStringLiteral("abc")), QString());
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("e"), kKey, QStringLiteral("abc")), QString());
    const AccessCodeKey invalid[] = {
        {},
        {QStringLiteral("TESTCIPHERKE"), 0x3C},   // 12 letters
        {QStringLiteral("TESTCIPHERKEy"), 0x3C},  // not upper-case
        {QStringLiteral("TESTCIPHERKEY"), 15},    // seed below 16
        {QStringLiteral("TESTCIPHERKEY"), 256},
    };
    for (const AccessCodeKey& key : invalid) {
        EXPECT_FALSE(key.IsValid()) << key.letters.toStdString() << " " << key.seed;
        EXPECT_EQ(EncryptDecrypt(QStringLiteral("E"), key, QStringLiteral("abc")), QString());
    }
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("D"), kKey, QStringLiteral("3CZZ")), QString());
    EXPECT_EQ(EncryptDecrypt(QStringLiteral("D"), kKey, QStringLiteral("3CE")), QString());
}

}  // namespace
