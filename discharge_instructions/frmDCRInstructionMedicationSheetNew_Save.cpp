// Tab 1's buttons: Close, and the two saves of the sheet with its medicines, then for "Save && Print" the
// sheet and, where the station prints them, the prescription.
#include <QDateTimeEdit>
#include <QDir>
#include <QLineEdit>
#include <QTextEdit>

#include "discharge_instructions/SheetSave.h"
#include "discharge_instructions/UserValidation.h"
#include "discharge_instructions/frmDCRInstructionMedicationSheetNew.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/reports/Reports.h"
#include "session/settings/clsParameters.h"

using namespace discharge_instructions;

bool frmDCRInstructionMedicationSheetNew::SheetChanged() const
{
    return discharge_instructions::SheetChanged({{txtDCRInstructions->toPlainText(), LoadedInstructions},
                                                 {txtCheckUp->text(), LoadedCheckUpTo},
                                                 {FollowUpText(dtpFollowUp->dateTime()), LoadedCheckUpInOn}});
}

SheetRecord frmDCRInstructionMedicationSheetNew::Record() const
{
    SheetRecord record;
    record.IdNum = txtIDnum->text();
    record.Instructions = txtDCRInstructions->toPlainText();
    record.CheckUpTo = txtCheckUp->text();
    record.FollowUpText = FollowUpText(dtpFollowUp->dateTime());
    record.Diet = txtDiet->text();
    record.Changed = SheetChanged();
    record.ValidatedUser = session::App().dialogs.ValidatedEmployeeCode;
    record.Loaded = {.Exists = LoadedSheetExists, .TransNum = LoadedTransNum, .Instructions = LoadedInstructions,
                     .CheckUpTo = LoadedCheckUpTo, .CheckUpInOn = LoadedCheckUpInOn};
    record.WithMedicines = true;
    record.Medicines = DrugRows();
    return record;
}

bool frmDCRInstructionMedicationSheetNew::ValidateUntilUser(const QString& question)
{
    return discharge_instructions::ValidateUntilUser(QStringLiteral("Selected transaction(s) will not be saved. ") + QStringLiteral("\r\n") +
                                                     question);
}

void frmDCRInstructionMedicationSheetNew::lblExit_Click(int index)
{
    if (index == 0) {
        reject();
        return;
    }
    QString idNum, name;
    const bool saved = modGlobals::Trap([&] {
        const bool changed = SheetChanged();
        if (txtDCRInstructions->toPlainText().trimmed().isEmpty()) {
            ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please enter discharge instructions."));
            return;
        }
        if (!ValidateUntilUser(QStringLiteral("Are you sure you want to save Discharge Instructions and Medications?")))
            return;
        SheetRecord record = Record();
        record.Changed = changed;
        try {
            SaveSheet(session::Db(), record);
        } catch (const SheetRefused& refused) {
            ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"), refused.Text());
            return;
        }
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                   QStringLiteral("Discharge Instructions and Medications successfully saved."));
        idNum = record.IdNum.trimmed();
        name = txtName->text();
        accept();
    });
    // What was saved stands whatever becomes of the print.
    if (saved && index == 1 && !idNum.isEmpty())
        modGlobals::Trap([&] { PrintSheet(idNum, name); });
}

void frmDCRInstructionMedicationSheetNew::PrintSheet(const QString& idNum, const QString& name)
{
    const session::ProgramState& app = session::App();
    const QDir reports(modGlobals::ReportsFolder());
    modGlobals::OpenCrystalReport(reports.filePath(QStringLiteral("DischargeInstructions_MedicationSheetNew.rpt")),
                                  {idNum, hospNum_, app.site.HospitalAddress});
    modGlobals::ShowReportViewer(false, QString(), false, false, 125);
    if (!session::Switches().StationEnablePrintPrescription())
        return;
    modGlobals::OpenCrystalReport(reports.filePath(QStringLiteral("StationPrintRx.rpt")), {idNum, hospNum_, app.site.HospitalAddress, name});
    modGlobals::ShowReportViewer(false, QString(), false, false, 125);
}

void frmDCRInstructionMedicationSheetNew::txtDCRInstructions_SpellCheck()
{
    // The program has no spelling service yet; with one, the switch hands it the box here.
}
