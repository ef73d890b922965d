#pragma once
#include <QString>
#include <QStringList>

#include "session/shared/database/SavedBoxes.h"

namespace db {
class Connection;
}

// One shift column of the fluid sheet saved: the visit's row of that day and shift replaced, in one
// transaction, so a failing insert leaves the row that was there.
namespace bedside {

struct FluidValues {
    QString idNum;
    QString day;  // "MM/dd/yyyy"
    int shift = 0;  // 0 to 2 the shifts, 3 the day's total
    QStringList texts;   // the column's seven boxes, as typed
    QStringList loaded;  // the same boxes as the window loaded them (all empty: no row then)
    QString user;        // the validated user
};

// The column as stored now: the last row of the visit, day and shift; seven empty texts without one.
QStringList StoredFluidColumn(db::Connection& conn, const QString& idNum, const QString& day, int shift);

// Refuses (SaveRefused) when another workstation saved the column since the window loaded it.
void SaveFluidColumn(db::Connection& conn, const FluidValues& values);

// The column's seven typed boxes, named by their row of the sheet, with the columns they are kept in.
QList<modGlobals::SavedBox> FluidBoxes(const FluidValues& values);

}  // namespace bedside
