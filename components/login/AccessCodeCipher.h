#pragma once
#include <QString>

// The family's access-code cipher: the login and the sign-in windows send the server a typed access code
// only in this enciphered form, which the server compares with what it keeps for the user.
namespace components {

// The cipher's key and seed. Both come from the log-in settings file (LoginSettings.h), never from the
// code, and must be the pair the hospital's server expects.
struct AccessCodeKey {
    QString letters;  // 13 upper-case letters A to Z
    int seed = 0;     // one byte, at least 16 so that it prints as two hexadecimal digits

    bool IsValid() const;
};

// Mode "E" enciphers, "D" deciphers; any other mode, or a key that is not valid, gives an empty text.
// Enciphered text is the key's seed value as two upper-case hexadecimal digits, then two characters per character
// of the text (a value below 16 as a blank and one digit). Deciphering malformed text gives "".
QString EncryptDecrypt(const QString& mode, const AccessCodeKey& key, const QString& text);

// What every sign-in sends the server for a typed access code, one rule for all: the code trimmed, enciphered,
// trimmed. Empty (refused before the server is asked) when the key is not valid or the code holds a character
// the code page lacks: such a code would fold into '?' and could match another.
QString EncipheredAccessCode(const AccessCodeKey& key, const QString& typed);

}  // namespace components
