#pragma once
#include <QStringList>

// The station's nursing shifts (STATION..tbNurseShifts), shared by the nurses' notes and the level of care.
namespace nursing {

// The names of the shifts in use, as the server gives them; empty when none is in use. Errors reach the caller.
QStringList ReadActiveShifts();

}  // namespace nursing
