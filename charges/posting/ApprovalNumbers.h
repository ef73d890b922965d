#pragma once
#include <QList>
#include <QString>

#include "session/shared/database/SavedBoxes.h"
#include "session/shared/database/VisitGuard.h"

namespace db {
class Connection;
}

// The HMO approval and LOA numbers of an ER or out-patient visit (PATIENT_DATA..tbOutPatient), which the
// request save, Post Charges and the LOA confirmation read and complete. Every value is bound.
namespace charges {

struct VisitLoa {
    QString LOANum;
    QString HMOApprovalNum;
};

// The visit's LOA and approval numbers; empty texts when the visit has no row or no numbers.
VisitLoa ReadVisitLoa(const QString& HospNum, const QString& IdNum);
// Writes both numbers, as typed, to the visit and logs each under the user, all in one transaction that
// first reads the visit's states again through the guard of the save that asks (modGlobals::VisitRefused).
void SaveVisitLoa(const QString& HospNum, const QString& IdNum, const VisitLoa& loa, const QString& user,
                  const modGlobals::VisitGuard& guard = {});

// The boxes of the two numbers as their saves write them, each to its column of the visit and to its line of
// the station log, under the captions the asking window shows; an empty caption leaves that number out.
QList<modGlobals::SavedBox> LoaBoxes(const VisitLoa& loa, const QString& loaCaption, const QString& approvalCaption);

// The visit's stored HMO approval number, "" when none; a database error is thrown to the caller.
QString StoredApprovalNumber(const QString& IdNum);
// The same, but an error shows the standard error box and answers "".
QString GetApprovalNumber(const QString& IdNum);
// Stores the approval number as typed on the visit, and its station-log line, inside the caller's
// transaction: the two stand or fall together.
void WriteApprovalNumber(db::Connection& conn, const QString& IdNum, const QString& approvalNumber, const QString& user);

}  // namespace charges
