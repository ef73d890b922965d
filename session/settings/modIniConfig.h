#pragma once
#include <QString>

class IniFile;

// One value of an INI file (the RFID reader's RFIDSettings.ini, section "RFID").
namespace modIniConfig {

// The value, cut to its first 49 characters; a missing file, section or key gives an empty text.
QString ReadIniValue(const QString& section, const QString& key, const QString& filePath);
// The same from a file read once, for a caller that wants several values of one reading.
QString ReadIniValue(const IniFile& file, const QString& section, const QString& key);

// Writes the value, creating the file and the section when missing. Answers whether the file was written.
bool WriteIniValue(const QString& section, const QString& key, const QString& value, const QString& filePath);

}  // namespace modIniConfig
