#include "session/settings/RfidSettingsFile.h"

#include <QDir>
#include <array>

#include "platform/files/IniFile.h"
#include "session/settings/modIniConfig.h"
#include "session/core/ProgramState.h"

namespace session {

namespace {

const QString kSection = QStringLiteral("RFID");

struct Key {
    const char* name;
    QString devices::RfidSettings::*value;
};

// In the order a new file lists them.
constexpr std::array<Key, 7> kKeys{{
    {"Port", &devices::RfidSettings::Port},
    {"Speed", &devices::RfidSettings::Speed},
    {"Parity", &devices::RfidSettings::Parity},
    {"DataBit", &devices::RfidSettings::DataBit},
    {"StopBits", &devices::RfidSettings::StopBits},
    {"Power", &devices::RfidSettings::Power},
    {"Beeper", &devices::RfidSettings::Beeper},
}};

}  // namespace

QString RfidSettingsPath()
{
    return QDir(ProgramFolder()).filePath(QStringLiteral("RFIDSettings.ini"));
}

devices::RfidSettings ReadRfidSettings(const QString& path)
{
    // One reading for all seven, so that a save of the settings window meanwhile cannot mix old and new.
    const IniFile file(path);
    devices::RfidSettings settings;
    for (const Key& key : kKeys)
        settings.*key.value = modIniConfig::ReadIniValue(file, kSection, QString::fromLatin1(key.name));
    return settings;
}

bool WriteRfidSettings(const QString& path, const devices::RfidSettings& settings, QString* error)
{
    // All seven in one write, so the file never holds half of the new settings.
    IniFile file(path);
    bool set = true;
    for (const Key& key : kKeys)
        set = set && file.SetValue(kSection, QString::fromLatin1(key.name), settings.*key.value);
    if (set && file.Save())
        return true;
    if (error)
        *error = file.ErrorString();
    return false;
}

}  // namespace session
