#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <stdexcept>

#include "discharge_order/data/DischargeNotice.h"
#include "session/core/Refusal.h"
#include "discharge_order/rules/OrderRows.h"
#include "session/shared/database/VisitGuard.h"

namespace db {
class Connection;
}

// The one transaction of a discharge order's Save ("S") or Send Final ("F"): the doctors' fees, the coded
// diagnoses and procedures, the notice, and for a send the checklist and the additional ER fee. All of it
// commits together or none of it does.
namespace discharge_order {

// The notice as the window read it when it opened; the save goes on only while it is still so.
struct LoadedNotice {
    bool Exists = false;
    QString RecordStatus;
    QDateTime Noticedate;
};

struct DischargeOrderRecord {
    NoticeInputs Notice;  // IdNum, mode, texts, grids and the switches that shape them (fee rows: FeesFromGrids)
    LoadedNotice Loaded;

    bool WriteCheckList = false;   // Send Final while the checklist is enabled and shown
    bool AddERFee = false;         // Send Final with ERFeeOnDCRNotice
    QList<CheckListRow> CheckList;

    // What the chart checked of the stay before it opened the window, read again inside the transaction
    // before the order's own guards.
    modGlobals::VisitGuard Guard;
    // Guards the window checked when it opened or before the click, asked again inside the transaction.
    bool RefuseWhenPhilHealthComputed = false;  // Save of an order that may no longer change
    bool RefuseWhenRequestsPending = false;     // Send Final
};

// A save refused by a guard; nothing was written. Text() is the message for the user.
class OrderRefused : public session::Refusal {
public:
    using Refusal::Refusal;
};

// The refusal of an order another workstation (or billing) changed since the window opened.
QString ChangedElsewhereText();
QString PhilHealthComputedText(const QString& pname);
QString PendingRequestsText();

// Writes the order in one transaction on the connection, in the mode's order (Save: fees, then coded rows;
// Send Final: coded rows, then fees), the notice after all rows, then for a send the checklist and the
// additional ER fee. A damaged character in a box or a refused guard of the order throws OrderRefused, a
// state of the stay's guard modGlobals::VisitRefused, and a database error reaches the caller; each leaves
// nothing of the attempt. Answers the notice as the committed
// transaction left it, read inside it: a window that stays open after the save guards its next save with
// that, so a change made elsewhere after the commit is still caught.
LoadedNotice WriteDischargeOrder(db::Connection& conn, const DischargeOrderRecord& record);

// Reset of the doctors: every saved fee row of the visit, whatever its case type, goes with its station
// log line "Reset doctors" in one transaction, after the guard (ResetGuard) read the stay again; a state
// that stands throws modGlobals::VisitRefused with nothing deleted.
void ResetDoctors(db::Connection& conn, const modGlobals::VisitGuard& guard, const QString& user, const QString& station);

}  // namespace discharge_order
