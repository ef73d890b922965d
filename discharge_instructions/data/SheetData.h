#pragma once
#include <QString>
#include <QVariantList>

#include "discharge_instructions/data/SheetTypes.h"
#include "platform/db/Recordset.h"
#include "session/shared/database/LoadedRecord.h"

namespace db {
class Connection;
}

// Every statement of the discharge instruction sheet; each value is bound.
namespace discharge_instructions::data {

// The station's patients for discharge or discharged today (the toolbar's poll reads the same list).
db::Recordset PatientsForInstructions(db::Connection& conn, const QString& stationCode);
// The visit's stored sheet with the patient's facts, read by the form's procedure; no row when none was saved.
db::Recordset StoredSheet(db::Connection& conn, const QString& procedure, const QString& idNum);
// The visit's home care plan; no row when none was saved.
db::Recordset HomeCarePlan(db::Connection& conn, const QString& idNum);
// The visit's take-home medicines in the grid's column order.
db::Recordset Medications(db::Connection& conn, const QString& idNum);

// The visit's sheet row in the columns a save rewrites (the diet too, withDiet), and the visit's medicines.
modGlobals::LoadedRows SheetRow(const QString& idNum, bool withDiet);
modGlobals::LoadedRows MedicineRows(const QString& idNum);
// The stored sheet and medicines now, read under their rows' update lock: read before the window reads what it
// shows, and by the save to compare.
LoadedSheet SheetNow(db::Connection& conn, const QString& idNum);
// The sheet's write with its values in order (ten with the diet, nine without).
void UpdateSheet(db::Connection& conn, const QVariantList& values);
void DeleteMedications(db::Connection& conn, const QString& idNum);
// A line of the grid, entered at the given moment by the user: its values in the order of MedicineRows' columns.
QVariantList MedicineValues(const MedicineRow& row, const QString& user, const QDateTime& enteredAt);
void InsertMedication(db::Connection& conn, const QString& idNum, const QVariantList& values);
// A medicine another workstation stored, written back as it was stored (its date and user with it).
void InsertStoredMedication(db::Connection& conn, const QString& idNum, const QVariantMap& row);

}  // namespace discharge_instructions::data
