#pragma once
#include <QString>
#include <QVariant>
#include <optional>

// What the status checks before a registration read of the person's state, as typed functions over the
// session connection. Every value is bound; a database error throws DbError to the caller.
namespace registration::data {

// The first row's Amount of the person's old accounts: what they still owe; invalid (null) without a row
// or amount.
QVariant OldAccountsAmount(const QString& hospNum);

// Whether the person has an in-patient admission not yet discharged.
bool IsStillConfined(const QString& hospNum);

// Whether the person left their last visit unseen, as the server tags it.
bool IsTaggedAbsconded(const QString& hospNum);

// Whether the ER asked the admitting section to admit the person less than 12 hour boundaries ago, by
// the server's clock, in a request not yet served or revoked.
bool HasAdmissionRequestWithin12Hours(const QString& hospNum);

// The person's first open visit as the server lists it: its number and its ER number (empty for a visit
// that is no ER registration).
struct OpenVisit {
    QString IdNum;
    QString ERNum;
};
// withSiteFlag passes the second argument that one site's server expects.
std::optional<OpenVisit> FirstOpenVisit(const QString& hospNum, bool withSiteFlag);

}  // namespace registration::data
