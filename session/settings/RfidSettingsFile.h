#pragma once
#include <QString>

#include "platform/devices/RfidReader.h"

// RFIDSettings.ini in the program folder, section "RFID": the card reader's port and scanner settings,
// the only settings the program keeps in a file. The settings window writes it; the registration window
// reads it each time it starts the reader.
namespace session {

QString RfidSettingsPath();

// The seven keys; a missing file, section or key reads as empty.
devices::RfidSettings ReadRfidSettings(const QString& path);
// Writes all seven keys, in the order Port, Speed, Parity, DataBit, StopBits, Power, Beeper, keeping the
// file's other lines. False when the file could not be written, with the reason in `error`.
bool WriteRfidSettings(const QString& path, const devices::RfidSettings& settings, QString* error = nullptr);

}  // namespace session
