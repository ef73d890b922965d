#pragma once
#include <QString>
#include <QStringList>

#include "session/shared/database/SavedBoxes.h"

namespace db {
class Connection;
}

// The saves of the cytology and surgical pathology request forms. Each draws the form's control number
// and saves the form in one transaction on the connection given, values bound, so that a failure leaves
// neither a number used nor half a form, and two workstations never draw the same number. Before it draws,
// the visit's guard reads the registration again: one revoked since the form was opened throws
// modGlobals::VisitRefused with nothing written. A database error reaches the caller.
namespace requests::data {

enum class TissueForm { Cytology, Surgical };

// The form's values in the save's order without the control number; answers the number drawn (the
// previous one, given, when the laboratory draws none).
QString SaveTissueRequest(db::Connection& conn, TissueForm form, const QStringList& values, const QString& previousNumber);

// The form's typed boxes, from the same values, with the columns of the laboratory's form they are kept in.
QList<modGlobals::SavedBox> TissueBoxes(TissueForm form, const QStringList& values);

}  // namespace requests::data
