#pragma once
#include <QStringList>

#include "session/shared/database/VisitGuard.h"

// Sends an operating-room schedule request (SCHEDULE..sp_Save_RequestORSchedule) on the session
// connection, its 27 values bound in order, in a transaction of its own after the guard read the stay
// again: a state that stands throws modGlobals::VisitRefused with nothing sent; a database error reaches
// the caller.
namespace chart::data {

void SaveRequestORSchedule(const modGlobals::VisitGuard& guard, const QStringList& values);

}  // namespace chart::data
