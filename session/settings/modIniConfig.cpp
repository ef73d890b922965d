#include "session/settings/modIniConfig.h"

#include "platform/files/IniFile.h"

namespace modIniConfig {

namespace {

// The system's reader hands a value back through a buffer of 50 characters.
constexpr int kLongestValue = 49;

}  // namespace

QString ReadIniValue(const QString& section, const QString& key, const QString& filePath)
{
    return IniFile(filePath).Value(section, key).left(kLongestValue);
}

bool WriteIniValue(const QString& section, const QString& key, const QString& value, const QString& filePath)
{
    IniFile file(filePath);
    file.SetValue(section, key, value);
    return file.Save();
}

}  // namespace modIniConfig
