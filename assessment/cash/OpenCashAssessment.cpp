#include "assessment/cash/OpenCashAssessment.h"

#include <QLabel>
#include <QLineEdit>

#include "assessment/AssessmentHeader.h"
#include "assessment/clinical/frmAssessmentClinical.h"
#include "assessment/cash/frmCashAssessment.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"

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

void WireAssessmentLinks()
{
    chart::Links().CashAssessment = OpenCashAssessment;
    chart::Links().ClinicalAssessment = OpenClinicalAssessment;
}

}  // namespace assessment
