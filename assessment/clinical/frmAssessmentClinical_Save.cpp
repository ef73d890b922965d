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
#include "requests/RequestGlobals.h"
#include "requests/details/frmRequestingDoctor.h"
#include "session/checks/ValueConversions.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/ServerClockHelpers.h"
#include "session/shared/TextHelpers.h"
#include "platform/ui/FormConstants.h"

namespace assessment {

namespace {

namespace clinicalcol = itemgrid::clinicalassessment;

using ui::kNotification;

}  // namespace

bool frmAssessmentClinical::CheckAssessmentBeforeSave()
{
    const itemgrid::ItemGridModel& grid = entry->Grid();
    if (grid.Rows() == 2 && grid.TextMatrix(1, clinicalcol::Department).trimmed().isEmpty()) {
        ui::Notify(ui::Icon::Warning, kNotification, QStringLiteral("Can't save a blank data. Please enter charges first."));
        entry->mshflexEntry->setFocus();
        return false;
    }
    QString descriptions;
    if (!EveryDescribedLineCounted(*entry, descriptions))
        return false;
    if (descriptions.isEmpty()) {
        ui::Notify(ui::Icon::Warning, kNotification, QStringLiteral("Can't save a blank data! Please enter charges first."));
        entry->mshflexEntry->setFocus();
        return false;
    }
    // Blank lines are no duplicates of each other.
    if (itemgrid::HasDuplicateItems(grid)) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Please double-check list for duplicate items."));
        return false;
    }
    return NoIncompleteLine(*entry);
}

// Under ClinAssessRequireDx the requesting doctor is asked; a dialog closed without one stops the save.
bool frmAssessmentClinical::AskRequestingDoctor()
{
    requests::RequestValues& values = requests::Requests();
    values.RequestingDoctorCode.clear();
    values.RequestingDoctorName.clear();
    if (!session::Switches().ClinAssessRequireDx())
        return true;
    frmRequestingDoctor::Show();
    return !values.RequestingDoctorCode.trimmed().isEmpty() && !values.RequestingDoctorName.trimmed().isEmpty();
}

AssessmentSaveInput frmAssessmentClinical::AssessmentInput() const
{
    AssessmentSaveInput in = SaveInputOf(*frame3, *entry);
    in.caller = modGlobals::SlipCaller::ClinicalAssessment;
    in.withRemarks = true;
    const itemgrid::ItemGridModel& grid = entry->Grid();
    for (AssessmentLine& line : in.lines) {
        line.remarks = grid.TextMatrix(line.row, clinicalcol::Remarks);
        line.specimen = grid.TextMatrix(line.row, clinicalcol::Specimen);
    }
    return in;
}

void frmAssessmentClinical::SaveAssessment()
{
    bool go = false;
    AssessmentSaveInput in;
    modGlobals::Trap([&] {
        go = CheckAssessmentBeforeSave() && AskRequestingDoctor() &&
             ValidateSaver(QStringLiteral("You have entered invalid user informtion. Entered charges were not saved! \r\nAre you sure "
                                          "you want to save these charges?"),
                           ui::Icon::Information);
        if (!go)
            return;
        modGlobals::RefreshServerDate();
        in = AssessmentInput();
    });
    if (!go)
        return;
    const QString number = SaveReported([&] { return assessment::SaveAssessment(session::Db(), in); });
    if (number.isEmpty())
        return;
    // The slip's remark text is the one of the lines just saved.
    QList<std::pair<QString, QString>> remarks;
    for (const AssessmentLine& line : in.lines)
        remarks.append({line.department, line.remarks});
    const auto& dialogs = session::App().dialogs;
    entry->SetUpEntryGrid();
    if (session::SiteSettings().IsPrintChargeSlip) {
        PrintSavedSlip(number, [&] {
            data::PrintAssessment(session::Db(), number);
            AssessmentSlipPrint slip = SlipOfHeader(*frame3, number);
            slip.dateText = modGlobals::checks::UsDateTime(in.now);
            slip.userName = dialogs.ValidatedEmployeeName;
            slip.postedBy = QStringLiteral("(") + dialogs.ValidatedEmployeeCode.trimmed() + QStringLiteral(") ") + dialogs.ValidatedEmployeeName;
            slip.signedBy = dialogs.ValidatedEmployeeName;
            slip.copy = QStringLiteral("ORIGINAL COPY");
            slip.remarks = AssessmentRemarkText(remarks);
            PrintAssessmentSlip(slip, QStringLiteral("Print Assessment Slip"), true);
        });
    }
    Form_Load();
    entry->txtEntry->setFocus();
    LoadAssessmentStatus();
}

}  // namespace assessment
