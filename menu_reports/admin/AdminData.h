#pragma once
#include <QList>
#include <QString>

#include "platform/db/Recordset.h"

namespace db {
class Connection;
}

// What the File menu's administration windows read and write on the server; every value bound.
namespace menu_reports::admin {

struct RightEntry {
    QString description;
    QString itemId;
};

// The rights the window lists (Status 'A'), in the server's order.
QList<RightEntry> RightsCatalogue(db::Connection& conn);
// The station's users whose code or name starts with the text: code, name, position.
db::Recordset SearchStationUsers(db::Connection& conn, const QString& stationCode, const QString& text);
// The employee's rights text; empty when the employee has no row.
QString EmployeeRights(db::Connection& conn, const QString& employeeId);
void SaveUserRights(db::Connection& conn, const QString& employeeId, const QString& rightsText, const QString& adminId);
// The resident's link to a doctor code, in the server's order of values.
void SaveResidentDoctor(db::Connection& conn, const QStringList& values);
// The station log of one kind ("A" to "H") or of one user, on a day ("mm/dd/yyyy") or on every day ("").
db::Recordset LogsByTransaction(db::Connection& conn, const QString& kindCode, const QString& day);
db::Recordset LogsByUser(db::Connection& conn, const QString& employeeId, const QString& day);

// Restoring a discharged ER registration of today: the visit no longer discharged and the event on its
// profile, together or not at all.
struct Restoration {
    QString hospNum;
    QString idNum;
    QString userId;
    QString dischargeDateTime;  // "mm/dd/yyyy hh:mm:ss AM/PM", as the list shows it
};
// Answers false, writing nothing, when the visit is no longer discharged (another station restored it);
// refuses a registration revoked meanwhile (VisitRefused), writing nothing.
bool RestoreRegistration(db::Connection& conn, const Restoration& restoration);

}  // namespace menu_reports::admin
