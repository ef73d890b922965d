#pragma once
#include <QStringList>

// Sends an operating-room schedule request (SCHEDULE..sp_Save_RequestORSchedule) on the session
// connection, its 27 values bound in order. A database error reaches the caller.
namespace chart::data {

void SaveRequestORSchedule(const QStringList& values);

}  // namespace chart::data
