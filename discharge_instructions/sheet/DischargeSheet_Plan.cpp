// Tab 2, the home care plan: Close, the two saves of the plan and its print, and the template search that
// fills the plan's five texts.
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "components/KeyFilter.h"
#include "discharge_instructions/data/HomeCarePlanSave.h"
#include "discharge_instructions/data/PlanData.h"
#include "discharge_instructions/data/SheetSave.h"
#include "discharge_instructions/sheet/DischargeSheet.h"
#include "discharge_instructions/templates/frmSearchHCP.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/reports/Reports.h"
#include "session/shared/database/VisitGuard.h"

namespace discharge_instructions {

HomeCarePlanRecord DischargeSheet::PlanRecord(const QString& validatedUser) const
{
    HomeCarePlanRecord r;
    r.IdNum = txtAdmNum->text();
    r.PatientName = txtName->text();
    r.Age = txtAge2->text();
    r.OrderDate = dtpOrder->date();
    r.ActivityLevel = txtActivityLevel->toPlainText();
    r.DietInstruction = txtDietInstructions->toPlainText();
    r.Treatment = txtTreatments->toPlainText();
    r.WhatToObserve = txtObserve->toPlainText();
    r.Consideration = txtConsideration->toPlainText();
    r.DescriptionId = txtDescID->text();
    r.DocName = txtDoc->text();
    r.DocDate = dtDocDate->date();
    r.ReceivedBy = txtReceivedBy->text();
    r.ReceivedDate = dtReceivedDate->date();
    r.Guardian = txtGuardian->text();
    r.DischargeNurse = txtDiscNurse->text();
    r.ValidatedUser = validatedUser;
    r.Loaded = planStamp_;
    return r;
}

void DischargeSheet::lblHomeCare_Click(int index)
{
    if (index == 0) {
        reject();
        return;
    }
    QString idNum;
    const bool saved = modGlobals::Trap([&] {
        if (Unread.Refuses({kPlanPart}))
            return;
        if (!modGlobals::SavedBoxesFit(PlanBoxes(PlanRecord())))
            return;
        if (!MayDropOtherTab(index == 1 ? form_.planOnPrint : form_.planOnDraft, SheetShown() != sheetShown_, tabDcr->tabText(1)))
            return;
        const session::Signer signer = ValidateUntilUser(QStringLiteral("Are you sure you want to save Home Care Plan record?"));
        if (!signer)
            return;
        try {
            SaveHomeCarePlan(session::Db(), PlanRecord(signer.EmployeeCode));
        } catch (const SheetRefused& refused) {
            ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"), refused.Text());
            return;
        } catch (const modGlobals::VisitRefused& refused) {
            refused.Show();
            return;
        }
        // A draft may stay open: its next save compares with what this one stored.
        planStamp_ = data::PlanStamp(session::Db(), txtAdmNum->text());
        planShown_ = PlanShown();
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Home care plan successfully saved."));
        idNum = txtIDnum->text();
    });
    if (saved && !idNum.isEmpty())
        Finish(index == 1 ? form_.planOnPrint : form_.planOnDraft, [this, idNum] { PrintPlan(idNum); });
}

void DischargeSheet::PrintPlan(const QString& idNum)
{
    modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(QStringLiteral("NurseHomeCarePlan.RPT")),
                                  {hospNum_.trimmed(), session::App().site.HospitalAddress.trimmed(), idNum});
    modGlobals::ShowReportViewer(false, QStringLiteral("Home Care Plan"), false, false, 125);
}

void DischargeSheet::txtSearch_KeyPress(int& keyAscii)
{
    if (keyAscii == '\r') {
        keyAscii = 0;
        frmSearchHCP::Open(*this);
        return;
    }
    qint16 code = qint16(keyAscii);
    if (const auto& filter = session::App().components.KeyPressFilter)
        keyAscii = filter->AllUppers(code);
}

QString DischargeSheet::TemplateSearchText() const
{
    return txtSearch->text();
}

void DischargeSheet::ApplyTemplate(const PlanTemplate& chosen)
{
    txtDescID->setText(chosen.Code);
    txtSearch->setText(chosen.Description);
    txtActivityLevel->setPlainText(chosen.ActivityLevel);
    txtDietInstructions->setPlainText(chosen.DietInstruction);
    txtTreatments->setPlainText(chosen.Treatment);
    txtObserve->setPlainText(chosen.WhatToObserve);
    txtConsideration->setPlainText(chosen.Consideration);
}

}  // namespace discharge_instructions
