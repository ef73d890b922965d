#pragma once
#include <QVariant>
#include <QtGlobal>

// How the settings loaders turn a settings row's column into a setting's value. Each answers whether the
// value converted; a Null or unconvertible value leaves the setting as it was.
namespace session::settings {

// On for a bit column's 1 or any non-zero number (also as text), and for the text "True"; off for 0 and "False".
bool ReadBool(const QVariant& value, bool& setting);
// A whole number that fits 16 bits; a fraction rounds to the nearest, halves to even.
bool ReadInt16(const QVariant& value, qint16& setting);
bool ReadDouble(const QVariant& value, double& setting);
bool ReadText(const QVariant& value, QString& setting);

}  // namespace session::settings
