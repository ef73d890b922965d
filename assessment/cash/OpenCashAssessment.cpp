#include "assessment/cash/OpenCashAssessment.h"

#include <QLabel>
#include <QLineEdit>

#include "assessment/AssessmentHeader.h"
#include "assessment/clinical/frmAssessmentClinical.h"
#include "assessment/cash/frmCashAssessment.h"
#include "chart/bar/BarRules.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/settings/HospitalSettings.h"

namespace assessment {

void OpenCashAssessment(const chart::DepartmentRows& departments, const QString& station, const session::PatientHeader& header)
{
    modGlobals::Trap([&] {
        // Lines typed for one visit must never be assessed under another's header.
        if (frmCashAssessment::Loaded()) {
            frmCashAssessment& open = frmCashAssessment::Instance();
            if (open.frame3->txtId->text().trimmed() != header.txtID.trimmed() && open.HasTypedLines()) {
                if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                               QStringLiteral("Entered data will be cleared. Do you want to continue?")) != ui::Button::Yes)
                    return;
                open.entry->SetUpEntryGrid();
            }
        }
        frmCashAssessment& form = frmCashAssessment::Instance();
        form.SetDepartments(departments);
        form.lblDeptCode->setText(station);
        form.setWindowTitle(QStringLiteral("Cash Assessment Entry"));
        form.SetHeader(header);
        ShowAssessmentWindow(form, false);
        form.LoadAssessmentStatus();
    });
}

modGlobals::VisitGuard CashAssessmentGuard(const QString& idNum)
{
    modGlobals::VisitGuard guard{idNum.trimmed(), {}};
    guard.Check(modGlobals::VisitState::Revoked, modGlobals::RevokedWords());
    if (session::SiteSettings().isAllowERCashIfPostCharge)
        return guard;
    const QString notification = QStringLiteral("Notification");
    if (guard.idNum.endsWith(u'B'))
        guard.Check(modGlobals::VisitState::ChargeClass, {ui::Icon::Warning, notification, chart::ChargeClassRefusal()});
    else
        guard.Check(modGlobals::VisitState::NoCashBasis, {ui::Icon::Warning, notification, chart::NoCashBasisRefusal()},
                    QStringLiteral("ER"));
    return guard;
}

void WireAssessmentLinks()
{
    chart::Links().CashAssessment = OpenCashAssessment;
    chart::Links().ClinicalAssessment = OpenClinicalAssessment;
}

}  // namespace assessment
