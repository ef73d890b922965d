#include "session/settings/modIniConfig.h"

#include "platform/files/IniFile.h"

namespace modIniConfig {

namespace {

// The system's reader hands a value back through a buffer of 50 characters.
constexpr int kLongestValue = 49;

}  // namespace

QString ReadIniValue(const QString& section, const QString& key, const QString& filePath)
{
    return ReadIniValue(IniFile(filePath), section, key);
}

QString ReadIniValue(const IniFile& file, const QString& section, const QString& key)
{
    return file.Value(section, key).left(kLongestValue);
}

bool WriteIniValue(const QString& section, const QString& key, const QString& value, const QString& filePath)
{
    IniFile file(filePath);
    return file.SetValue(section, key, value) && file.Save();
}

}  // namespace modIniConfig
