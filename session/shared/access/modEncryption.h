#pragma once
#include <QString>

#include "components/login/AccessCodeCipher.h"

// The access-code cipher of the sign-in windows.
namespace modEncryption {

using AccessCodeKey = components::AccessCodeKey;

// Mode "E" enciphers, "D" deciphers, any other mode gives "" (see components/AccessCodeCipher.h).
QString EncryptDecrypt(const QString& mode, const AccessCodeKey& key, const QString& text);

// The session's key and seed: the login component's setting. Not valid while nobody has signed in.
AccessCodeKey SessionKey();

}  // namespace modEncryption
