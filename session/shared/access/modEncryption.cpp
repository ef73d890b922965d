#include "session/shared/access/modEncryption.h"

#include "components/login/CurrentUser.h"
#include "session/core/ProgramState.h"

namespace modEncryption {

QString EncryptDecrypt(const QString& mode, const AccessCodeKey& key, const QString& text)
{
    return components::EncryptDecrypt(mode, key, text);
}

AccessCodeKey SessionKey()
{
    const auto& user = session::App().session.CurrentUser;
    return user ? user->AccessCodeCipherKey() : AccessCodeKey{};
}

}  // namespace modEncryption
