// "&Save" of the cash assessment: the checks on the grid, the confirmation, the user who signs, the
// requesting doctor, then the assessment in one transaction, and after its commit the reload, the slip
// and the list of assessments entered.
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "assessment/AssessmentHeader.h"
#include "assessment/AssessmentSaveSteps.h"
#include "assessment/core/AssessmentData.h"
#include "assessment/core/AssessmentSave.h"
#include "assessment/core/AssessmentSlip.h"
#include "assessment/cash/OpenCashAssessment.h"
#include "assessment/cash/frmCashAssessment.h"
#include "platform/db/Connection.h"
#include "platform/db/ServerClock.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/RequestChecks.h"
#include "session/checks/ValueConversions.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/settings/HospitalSettings.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/shared/TextHelpers.h"
#include "platform/ui/FormConstants.h"

namespace assessment {

namespace {

namespace cashcol = itemgrid::cashassessment;

using ui::kNotification;

bool AskYes(const QString& text)
{
    return ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), text) == ui::Button::Yes;
}

}  // namespace

bool frmCashAssessment::CheckAssessmentBeforeSave()
{
    return GridHoldsCharges(*entry, QStringLiteral("Can't save a blank charge. Please enter a charge first."),
                            QStringLiteral("Can't save a blank data. Please enter charges first.")) &&
           NoIncompleteLine(*entry) &&
           AskYes(QStringLiteral("Please verify that items entered are true and correct especially the Department Code and the Item "
                                 "Code.\n\r\r\nDo you want to proceed in saving these charges?"));
}

// The requesting doctor of ER lines and of the departments that need one (never at BRLO); a dialog closed
// without a doctor stops the save.
bool frmCashAssessment::AskAssessmentRequestingDoctor()
{
    const bool needed =
        session::App().site.SiteCode != QLatin1String("BRLO") && modGlobals::GridHasRequestingDoctorRevenue(entry->Grid());
    return (RequestedBy = RequestingDoctorOf(needed, Header().stay.AttendingDoctorCode)).has_value();
}

AssessmentSaveInput frmCashAssessment::AssessmentInput() const
{
    AssessmentSaveInput in = SaveInputOf(*frame3, *entry, SignedBy, RequestedBy);
    in.caller = modGlobals::SlipCaller::CashAssessment;
    in.guard = CashAssessmentGuard(in.idNum);
    return in;
}

bool frmCashAssessment::SaveStepsPass()
{
    return CheckAssessmentBeforeSave() && TypedTextsFit() &&
           (SignedBy = ValidateSaver(QStringLiteral("Selected charge(s) will not be saved. \r\n\r\nAre you sure you want to save these charges?"),
                         ui::Icon::Question)).Signed() &&
           AskAssessmentRequestingDoctor();
}

void frmCashAssessment::Saved(const QString& number, const AssessmentSaveInput& saved)
{
    const QDateTime now = session::App().session.ServerNow;
    Form_Load();
    entry->txtEntry->setFocus();
    if (session::SiteSettings().IsPrintChargeSlip) {
        PrintSavedSlip(number, [&] {
            AssessmentSlipPrint slip = OriginalSlip(number, now);
            slip.doctor = saved.doctorName;
            PrintAssessmentSlip(slip, QStringLiteral("Print Assessment Slip"));
        });
    }
    modGlobals::Trap([this] { LoadAssessmentStatus(); });
}

}  // namespace assessment
