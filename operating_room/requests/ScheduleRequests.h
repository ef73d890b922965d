#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/Recordset.h"

namespace db {
class Connection;
}

// The OR schedule requests of a station: their list, what its status shows, and their revocation.
namespace operating_room {

// The request list's grid: eleven columns, a blank selector column first; the list's ten columns after it.
namespace requests {
constexpr int Columns = 11;
constexpr int PatientName = 1;
constexpr int IdNum = 6;
constexpr int Code = 7;
constexpr int Status = 8;
constexpr int Number = 9;
QStringList Headings();
QList<int> ColumnTwips();
}  // namespace requests

// The colour of a request's row by its status cell as it stands, upper-cased: red for "REVOKED", dark blue
// for "CONFIRMED"; nothing (the row keeps its colour) otherwise.
std::optional<QColor> RequestRowColour(const QString& status);
// The refusal for revoking a request of that status (compared trimmed, as spelt); nothing for an open one.
std::optional<QString> RevokeRefusal(const QString& status);
// "1  out of  12".
QString RequestCounter(int row, int rows);

// SCHEDULE..sp_ListORSchedule_Request: the station's requests, ten columns by position.
db::Recordset ScheduleRequests(db::Connection& conn, const QString& station);

struct RequestRevocation {
    QString idNum;   // as the list shows them
    QString code;
    QString user;    // the validated user
    QString number;  // the request's number
};

// Revokes the request in one transaction, after the visit's guard read its status again under the row's
// lock: a request another workstation confirmed or revoked since the list was read is left as it is, and
// its refusal is the answer. Nothing when it was revoked. A server error throws with nothing written.
std::optional<QString> RevokeScheduleRequest(db::Connection& conn, const RequestRevocation& revocation);

}  // namespace operating_room
