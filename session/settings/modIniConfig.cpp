#include "session/settings/modIniConfig.h"

#include <QSettings>
#include <QStringList>

namespace modIniConfig {

namespace {

constexpr int kLongestValue = 49;

QString SettingName(const QString& section, const QString& key)
{
    return section + u'/' + key;
}

}  // namespace

QString ReadIniValue(const QString& section, const QString& key, const QString& filePath)
{
    QSettings file(filePath, QSettings::IniFormat);
    const QVariant value = file.value(SettingName(section, key));
    // An unquoted value with commas ("9600,N,8,1") reads as a list; its text is the items joined again.
    const QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',') : value.toString();
    return text.left(kLongestValue);
}

bool WriteIniValue(const QString& section, const QString& key, const QString& value, const QString& filePath)
{
    QSettings file(filePath, QSettings::IniFormat);
    file.setValue(SettingName(section, key), value);
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace modIniConfig
