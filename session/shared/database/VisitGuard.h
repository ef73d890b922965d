#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/ui/MsgBox.h"
#include "session/core/Refusal.h"

namespace db {
class Connection;
}

// A save writes onto the visit as it stands when it writes. Several workstations share the hospital's
// server and a window stays open for hours: what its opening or its button checked of the visit (revoked,
// cleared, closed, invoiced, a final notice, cash basis) may have changed since. Every save that writes for
// a visit reads those states again inside its own transaction, before its first write, through GuardVisit,
// and is refused in the words the window's opening uses for the same state.
namespace modGlobals {

enum class VisitState {
    Revoked,        // the ER registration was revoked
    AccountClosed,  // billing has dated the account (its billing date)
    Invoiced,       // billing has invoiced the account: it takes no more late charges
    Cleared,        // the check's department has cleared the visit
    FinalNotice,    // a discharge notice stands (saved or sent final)
    CashBasis,      // billing placed the admission under cash basis for the check's department
    OrderSentFinal, // the discharge order was sent final to billing (or billing took it up)
    CashClass,      // the ER or out-patient registration is classed cash (its rate type "A"): charges go by assessment
    ChargeClass,    // the ER or out-patient registration is classed for charges (any rate type but "A")
    NoCashBasis,    // billing has not placed the admission under cash basis for the check's department
    // The ER visit's request to admit, as admitting keeps it.
    AdmissionRequested,     // a request waits for admitting
    AdmissionAdmitted,      // admitting admitted the request
    AdmissionClosed,        // the request was closed otherwise (taken back, refused), none waiting
    AdmissionNotRequested,  // no request is on file
    AdmittedFromVisit,      // an admission was made from the ER visit
    // The ER record of the visit (its discharge as the ER keeps it).
    ERRecordNotDischarged,  // the ER record shows no discharge
    ERRecordGone,           // the visit has no ER record on file
    // One record of the visit, its number the check's argument.
    RequestClosed,       // the department processed, or someone revoked, the request sent to it
    ORRequestConfirmed,  // the operating room confirmed the OR schedule request
    ORRequestRevoked,    // the OR schedule request was revoked
};

// What a window says when a state it checks stands: the box its opening or its button shows for it.
struct GuardWords {
    ui::Icon icon = ui::Icon::Information;
    QString title;
    QString text;
};

struct VisitCheck {
    VisitState state;
    GuardWords words;
    // What the state is of: the department for Cleared and CashBasis ("ER", "PH", "CS", "LB", ...), the record's
    // number for a state of one record of the visit.
    QString argument;
};

// The visit a save writes for, and the states its window checked, in the order its opening checks them.
struct VisitGuard {
    QString idNum;
    QList<VisitCheck> checks;

    VisitGuard& Check(VisitState state, const GuardWords& words, const QString& argument = {})
    {
        checks.append({state, words, argument});
        return *this;
    }
};

// A save refused because a state it checks stands now; nothing was written and the window keeps what was
// typed. Words() is the box to show.
class VisitRefused : public session::Refusal {
public:
    VisitRefused(VisitState state, GuardWords words) : Refusal(words.text), state_(state), words_(std::move(words)) {}
    VisitState State() const { return state_; }
    const GuardWords& Words() const { return words_; }
    // The box, as the window's opening shows it.
    void Show() const;

private:
    VisitState state_;
    GuardWords words_;
};

// Reads each state the guard checks, in order, on the connection inside the caller's open transaction, and
// throws VisitRefused for the first that stands. The visit's own row is read first under the server's update
// lock and held to the end of the transaction, so that this program's saves for one visit take turns with
// each other and with a revocation. A state kept in a column the server lacks (an assumed one) is not
// checked here: the window's own check at its opening is the one that counted.
void GuardVisit(db::Connection& conn, const VisitGuard& guard);

// The guard of a save whose window checks nothing of the visit but that it is a registration standing (a
// record of the visit, its documentation): the registration not revoked, in RevokedWords().
VisitGuard NotRevoked(const QString& idNum);

// The trap helper of a window's save: the guard's refusal shows its own box, any other error the standard
// error box. True when the save finished; false leaves the window and its typed work as they were.
bool TrapVisitRefusal(const std::function<void()>& save);

// The words the program says for a state wherever a window has none of its own.
GuardWords RevokedWords();        // the registration was revoked at another workstation
GuardWords AccountClosedWords();  // the closed-account box the openings show
// Billing placed the account under cash basis for the department's charges ("ER", "PH" or "CS"), as the
// openings of the chart's buttons, Post Charges and the ward requests tell it.
GuardWords CashBasisWords(const QString& department);
// The box the chart's discharge-order button shows for an ER visit whose request to admit waits, which both
// order windows' saves show when the request came meanwhile.
GuardWords AdmissionRequestedWords();

// Every statement the guard sends to read a state (as sent to the hospital's server, before any
// translation), for the test that holds each read under the server's update lock.
QStringList GuardStatements();

}  // namespace modGlobals
