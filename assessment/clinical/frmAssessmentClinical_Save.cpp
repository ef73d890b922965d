// "&Save" of the clinical departments' assessment: the checks on the grid, the requesting doctor where
// the hospital asks for one, the signer, then the assessment with every line's remarks and specimen in one
// transaction; after its commit the slip with the remark text of the lines saved, the reload and the list.
#include <QLineEdit>
#include <QTableView>

#include "assessment/AssessmentHeader.h"
#include "assessment/AssessmentSaveSteps.h"
#include "assessment/core/AssessmentData.h"
#include "assessment/core/AssessmentSave.h"
#include "assessment/core/AssessmentSlip.h"
#include "assessment/clinical/frmAssessmentClinical.h"
#include "platform/db/Connection.h"
#include "platform/db/ServerClock.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/ValueConversions.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/shared/TextHelpers.h"
#include "platform/ui/FormConstants.h"

namespace assessment {

namespace {

namespace clinicalcol = itemgrid::clinicalassessment;

using ui::kNotification;

}  // namespace

bool frmAssessmentClinical::CheckAssessmentBeforeSave()
{
    if (!GridHoldsCharges(*entry, QStringLiteral("Can't save a blank data. Please enter charges first."),
                          QStringLiteral("Can't save a blank data! Please enter charges first.")))
        return false;
    // Blank lines are no duplicates of each other.
    if (itemgrid::HasDuplicateItems(entry->Grid())) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Please double-check list for duplicate items."));
        return false;
    }
    return NoIncompleteLine(*entry);
}

// Under ClinAssessRequireDx the requesting doctor is asked; a dialog closed without one stops the save.
bool frmAssessmentClinical::AskRequestingDoctor()
{
    return (RequestedBy = RequestingDoctorOf(session::Switches().ClinAssessRequireDx(), frame3->Stay().AttendingDoctorCode)).has_value();
}

AssessmentSaveInput frmAssessmentClinical::AssessmentInput() const
{
    AssessmentSaveInput in = SaveInputOf(*frame3, *entry, SignedBy, RequestedBy);
    in.caller = modGlobals::SlipCaller::ClinicalAssessment;
    in.withRemarks = true;
    // The window opens for the chart's visit: one revoked at another workstation meanwhile takes no lines.
    in.guard = {in.idNum.trimmed(), {}};
    in.guard.Check(modGlobals::VisitState::Revoked, modGlobals::RevokedWords());
    const itemgrid::ItemGridModel& grid = entry->Grid();
    for (AssessmentLine& line : in.lines) {
        line.remarks = grid.TextMatrix(line.row, clinicalcol::Remarks);
        line.specimen = grid.TextMatrix(line.row, clinicalcol::Specimen);
    }
    return in;
}

bool frmAssessmentClinical::SaveStepsPass()
{
    return CheckAssessmentBeforeSave() && TypedTextsFit() && AskRequestingDoctor() &&
           (SignedBy = ValidateSaver(QStringLiteral("You have entered invalid user informtion. Entered charges were not saved! \r\nAre you sure "
                                        "you want to save these charges?"),
                         ui::Icon::Information)).Signed();
}

void frmAssessmentClinical::Saved(const QString& number, const AssessmentSaveInput& saved)
{
    // The slip's remark text is the one of the lines just saved.
    QList<std::pair<QString, QString>> remarks;
    for (const AssessmentLine& line : saved.lines)
        remarks.append({line.department, line.remarks});
    entry->SetUpEntryGrid();
    if (session::SiteSettings().IsPrintChargeSlip) {
        PrintSavedSlip(number, [&] {
            AssessmentSlipPrint slip = OriginalSlip(number, saved.now);
            slip.remarks = AssessmentRemarkText(remarks);
            PrintAssessmentSlip(slip, QStringLiteral("Print Assessment Slip"), true);
        });
    }
    Form_Load();
    entry->txtEntry->setFocus();
    LoadAssessmentStatus();
}

}  // namespace assessment
