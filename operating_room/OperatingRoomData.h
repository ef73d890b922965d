#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

#include "platform/db/Recordset.h"

namespace db {
class Connection;
}

// The operating room's statements. Every value reaches the server bound; errors reach the caller as DbError.
namespace operating_room::data {

// The rooms the chart offers: "Room Name" of every room whose STATUS is 'Y' or Null, in SORTORDER.
QStringList ActiveORRooms(db::Connection& conn);

// The OR staff picker's list: CODE and [ER STAFF] ("last, first middle", missing parts empty) of the
// employees of department '33', distinct, by name. An empty search text lists them all; any other lists
// those whose last name begins with the trimmed text, and the one whose code is the text as typed.
db::Recordset SearchORStaff(db::Connection& conn, const QString& searchText);

// Whether the employee master holds that employee code.
bool EmployeeExists(db::Connection& conn, const QString& employeeId);

// Whether the other-revenue item of that section carries a fixed rate.
bool IsFixedRateItem(db::Connection& conn, const QString& sectionId, const QString& itemId);

// Deletes the operation record of that number; answers the rows deleted (0 when another workstation got
// there first).
int DeleteOperationRecord(db::Connection& conn, const QString& operatingNum);

// The stored row of the operation record of that number, column by column; nothing when there is none. A
// save that rewrites the row reads it held under the server's update lock to the end of its transaction.
enum class RowHeld { No, ForUpdate };
std::optional<QVariantMap> ReadOperationRow(db::Connection& conn, const QString& operatingNum, RowHeld held = RowHeld::No);

// A person's operating procedures for the operation patient index, eight columns by position (visit,
// date, charge reference, procedure code and name, surgeon or status, OperatingNum or 0, a hidden one):
// the saved clinical operations (Station..Get_ClinicalOperations) or the posted OR procedures
// (Station..sp_Get_Patient_PostedProcedure).
db::Recordset OperatingProcedures(db::Connection& conn, const QString& hospNum, bool clinicalOperations);

// The saved operation of that visit and number as the chart loads it (STATION..sp_Get_ORDiagnosis): its
// stored columns with the staff's names, the procedure's name and its RVS units; no row for "0".
db::Recordset SavedOperation(db::Connection& conn, const QString& hospNum, const QString& idNum, const QString& operatingNum);

// The operating number as the server keeps it: a whole number, or the text itself when it is none.
QVariant OperatingNumValue(const QString& operatingNum);

}  // namespace operating_room::data
