#pragma once
#include <QDateTime>
#include <QString>

#include "platform/db/Dates.h"

namespace db {

// The longest text a date style prints.
inline constexpr int kMaxDateStyleLength = 32;

// Prints a date as CONVERT(VARCHAR, date, style) does on the hospital server, into out (room for
// kMaxDateStyleLength bytes); answers the length, or -1 for a style the server does not know.
int FormatDateStyle(const dates::WallClock& value, int style, char* out);
// The same as text; empty for an unknown style.
QString FormatDateStyle(const QDateTime& value, int style);

}  // namespace db
