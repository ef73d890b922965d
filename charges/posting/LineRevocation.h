#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <stdexcept>

#include "session/shared/database/SavedBoxes.h"
#include "session/shared/database/VisitGuard.h"

namespace db {
class Connection;
}

// The writes that revoke one posted charge line. A revocation never deletes: it posts the reversal, a
// stock-card line with the quantity and amount negated plus a billing adjustment for a drug or supply, the
// station's charge update for anything else. The single-line and the ticked-lines revocation write the
// same statements with the same values, both through RevokeLineOn inside their own transaction.
namespace charges {

// One line of the posted-charges list, with its cells as the list shows them.
struct RevocationLine {
    QString RevenueID;    // department (list column 1)
    QString ItemID;       // item code (column 2)
    QString Description;  // column 3, named in messages
    QString Quantity;     // column 4 as shown
    QString Amount;       // column 5 as shown
    QString ChargeSlip;   // column 6
    QString LocationID;   // column 9: only drug and supply lines have one
    QString PackageID;    // column 10 when the list has it
    QString DosageID;     // column 12 when the list has it
};

// What is the same for every line of one revocation: the visit, who revokes it and when.
struct RevocationContext {
    QString HospNum;
    QString IdNum;
    QString PatientType;      // the current patient's ("I" in-patient)
    QString Room;             // the window's header room, stamped on the stock card
    QString ChargingStation;  // the station the charge update names: ChargingStationOf(...)
    QString ValidatedEmployeeCode;
    QString SupervisorEmployeeCode;
    QString ValidationRemarks;
    QDateTime ServerNow;
    // The time the charge update carries: the line's posting time where the window sends it; invalid, the
    // server's time now.
    QDateTime ChargeTime = {};
    // A station-log row names each revoked line.
    bool WriteStationLog = true;
    // A line posted at no charge, standing at 0, is revoked where the switches let such a line be ticked
    // (ZeroAmountRevocable); otherwise a line standing at 0 or less has nothing left to revoke.
    bool ZeroLinesRevocable = false;
    // What the window checked of the visit, read again inside the revocation's transaction.
    modGlobals::VisitGuard guard = {};
};

// Whether the ticked-lines revocation may take a line of the department whose standing amount is 0 or
// less: with ERAllowZeroChargesRevoke on, or a doctor's fee ("MD") where the hospital allows zero fees.
bool ZeroAmountRevocable(const QString& revenueId);

// A line the revocation refuses, nothing written; what() is the message, naming the line.
class LineNotRevocable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown when the server no longer has anything of the line to revoke: no row, or a standing amount of 0
// or less (another workstation revoked or zeroed it meanwhile). what() names the line, for the message box.
class LineAlreadyRevoked : public LineNotRevocable {
public:
    explicit LineAlreadyRevoked(const RevocationLine& line);
    // "This charge is already revoked.", a blank line, the description, item code and slip.
    static QString Message(const RevocationLine& line);
};

// Thrown for a drug or supply line of which some was returned on a credit memo, or is asked back by a
// return request still open: a revocation takes back the whole line as posted, so those units would be
// credited twice. What is left of the line goes back through the returns window instead.
class LineReturned : public LineNotRevocable {
public:
    LineReturned(const RevocationLine& line, double takenBack);
};

// The line as list cells are read back: the cells of a row by list column (0 the tick, 1 department ...).
// Columns past the list's own count read empty, so a list of fewer columns gives a line without location,
// package or dosage.
template <class CellText>
RevocationLine RevocationLineOf(CellText&& cell)
{
    return {cell(1).trimmed(), cell(2).trimmed(), cell(3),          cell(4).trimmed(), cell(5).trimmed(),
            cell(6).trimmed(), cell(9).trimmed(), cell(10).trimmed(), cell(12).trimmed()};
}

// The station the charge update names: the room of the window's own admission for an in-patient ("I"),
// "ER/OPD" for any other visit.
QString ChargingStationOf(const QString& patientType, const QString& idNum);

// Revokes one line on the connection, inside the caller's transaction (it begins none of its own), after
// the caller's guard of the visit, so that two revocations of the visit's lines take turns:
//  - verifies the line again (PATIENT_DATA..sp_VerifyER_Charges); nothing left (no row, or a standing
//    amount of 0 or less, unless the line was posted at no charge and the context takes such lines)
//    -> LineAlreadyRevoked, before anything is written;
//  - a drug or supply line returned in part, or asked back by an open return request -> LineReturned,
//    before anything is written;
//  - a drug or supply line: the stock-card reversal through the drug component (kind "D"), the billing
//    adjustment (STATION..sp_Nurse_Append_tbBillAdjustInfo) and, for a package line, the package tag on
//    the stock-card row this reversal added;
//  - any other line: STATION..Nurse_UpdateCharging with its fifteen values;
//  - one station-log row naming the line, where the context asks for one.
// The drug component writes on the session connection: a caller's transaction that the component's
// connection does not share is refused before anything is written. A database error reaches the caller,
// who rolls back.
void RevokeLineOn(db::Connection& conn, const RevocationLine& line, const RevocationContext& context);

// Revokes the lines, in their order, in one transaction of its own: the context's guard of the visit
// first (modGlobals::VisitRefused), then all of the lines or, on any error (a line revoked or returned
// meanwhile elsewhere included), none.
void RevokeLinesTogether(db::Connection& conn, const QList<RevocationLine>& lines, const RevocationContext& context);

// The reason a revocation of the lines hands on, as the billing adjustment of a drug or supply line keeps
// it; a revocation of other lines alone hands it to the charge update, which keeps it in no known column.
QList<modGlobals::SavedBox> RevocationReasonBoxes(const QList<RevocationLine>& lines, const QString& reason);

}  // namespace charges
