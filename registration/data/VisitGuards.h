#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <stdexcept>

#include "session/shared/database/LoadedRecord.h"
#include "session/shared/database/VisitGuard.h"

namespace db {
class Connection;
}

// What keeps several workstations from undoing each other's work on one visit: the stored rows a window
// loaded, compared again inside the save's transaction; the open-visit check of a new registration; and
// the revocation's preconditions, checked when the choice opens and again when it commits. All of it is
// the program's own statements on the caller's connection, so it holds on any hospital server.
namespace registration {

// The visit's and its person's stored rows as they were when a window loaded them, table by table.
struct StoredVisit {
    QString hospNum;
    QString idNum;
    modGlobals::LoadedRecord rows;
};

// Reads them now. Run it before the window reads what it shows, so that no change slips in between. A
// table that cannot be read is left out, and is not compared at the save.
StoredVisit ReadStoredVisit(db::Connection& conn, const QString& hospNum, const QString& idNum);

// A save or revocation that another workstation's work has made wrong: nothing was written. The visit's
// guard's refusal comes to the registration's callers as one of these, in the guard's words.
class Refused : public std::runtime_error {
public:
    explicit Refused(const QString& text, const QString& title = QStringLiteral("Notification"));
    explicit Refused(const modGlobals::VisitRefused& refused);
    const QString& Text() const { return text_; }
    const QString& Title() const { return title_; }

private:
    QString text_;
    QString title_;
};

extern const QString kChangedElsewhere;
extern const QString kRevokedElsewhere;
extern const QString kAlreadyRegistered;
extern const QString kSameNameAndBirthDate;

// Inside an edit's transaction, after the visit's guard and before it writes: refuses (Refused) when any
// stored row the window loaded differs from what is stored now.
void CheckEditStillHolds(db::Connection& conn, const StoredVisit& loaded);
// Inside a new visit's transaction: refuses when the person has an open ER visit.
void CheckNoOpenVisit(db::Connection& conn, const QString& hospNum);
// Inside a new person's transaction: refuses when a person of the same names and birth date is on file (one
// another clerk registered since this one's search); a person without a birth date is nobody's double.
void CheckNoSamePerson(db::Connection& conn, const QString& lastName, const QString& firstName, const QString& middleName,
                       const QDate& birthDate);

// Why the visit may not be revoked: the message and its box's title (empty: the program's name); nothing
// when it may.
struct RevocationBlock {
    QString text;
    QString title;
};
std::optional<RevocationBlock> RevocationBlocker(db::Connection& conn, const QString& hospNum, const QString& idNum);

// Revokes the visit in one transaction: the preconditions again (Refused with their message when one
// fails), the revocation, then the window's own rows (`alsoWrite`, its station log and referral undo).
void RevokeVisit(db::Connection& conn, const QString& hospNum, const QString& idNum, const std::function<void()>& alsoWrite);

}  // namespace registration
