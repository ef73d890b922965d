// "&Save" of the walk-in assessment: the name, the lines, the user who signs and the requesting doctor,
// then every complete line under the account 'CASH' and one charge-slip number in one transaction;
// after its commit the window is ready for the next person and the slip is shown.
#include <QLineEdit>

#include "assessment/AssessmentSaveSteps.h"
#include "assessment/core/AssessmentData.h"
#include "assessment/core/AssessmentSave.h"
#include "assessment/core/AssessmentSlip.h"
#include "assessment/walkin/frmAssessmentEntry.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/checks/RequestChecks.h"
#include "session/itemgrid/WalkInAssessmentPolicy.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "platform/ui/FormConstants.h"

namespace assessment {

namespace {

namespace walkincol = itemgrid::walkin;

using ui::kNotification;
const QString kSavedWalkInAccount = QStringLiteral("CASH");

}  // namespace

// The lines, not the count of rows, tell a blank grid: a single complete line (the grid allowed one line
// only) is saved, and lines with a department alone are no assessment.
bool frmAssessmentEntry::CheckAssessmentBeforeSave()
{
    if (txtName->text().trimmed().isEmpty()) {
        ui::Notify(ui::Icon::Warning, kNotification, QStringLiteral("Please enter the patient`s name."));
        txtName->setFocus();
        return false;
    }
    const itemgrid::ItemGridModel& grid = entry->Grid();
    bool anyItem = false;
    for (int row = 1; row < grid.Rows() && !anyItem; ++row)
        anyItem = !grid.TextMatrix(row, walkincol::ItemCode).trimmed().isEmpty();
    if (!anyItem) {
        ui::Notify(ui::Icon::Warning, kNotification, QStringLiteral("Can't save a blank charge! Please enter charges first."));
        entry->txtEntry->setFocus();
        return false;
    }
    return NoIncompleteLine(*entry);
}

bool frmAssessmentEntry::SaveStepsPass()
{
    return CheckAssessmentBeforeSave() && TypedTextsFit() &&
           (SignedBy = ValidateSaver(QStringLiteral("You have entered invalid user informtion. Entered items were not saved! \r\nAre you sure you "
                                        "want to save this assessment?"),
                         ui::Icon::Information)).Signed() &&
           (RequestedBy = RequestingDoctorOf(modGlobals::GridHasRequestingDoctorRevenue(entry->Grid()), QString())).has_value();
}

AssessmentSaveInput frmAssessmentEntry::AssessmentInput() const
{
    AssessmentSaveInput in = SaveInputOf(kSavedWalkInAccount, kSavedWalkInAccount, txtName->text(), *entry, SignedBy, RequestedBy);
    in.caller = modGlobals::SlipCaller::WalkInAssessment;
    return in;
}

void frmAssessmentEntry::Saved(const QString& number, const AssessmentSaveInput& saved)
{
    Form_Load();
    entry->txtEntry->setFocus();
    PrintSavedSlip(number, [&] {
        data::PrintAssessment(session::Db(), number);
        PrintWalkInSlip({number, saved.name, saved.now, StationDescription},
                        QStringLiteral("Print Assessment Slip"));
    });
}

}  // namespace assessment
