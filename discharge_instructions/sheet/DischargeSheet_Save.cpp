// The sheet's saves: tab 1's Close and its two saves, the medication tab's Save and Close, then what each
// form does after its message (close, print, start over) and the prints of the sheet.
#include <QDateTimeEdit>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>

#include "discharge_instructions/sheet/DischargeSheet.h"
#include "discharge_instructions/data/SheetSave.h"
#include "discharge_instructions/sheet/UserValidation.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TypedSinceLoad.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/reports/Reports.h"
#include "session/settings/clsParameters.h"
#include "session/shared/database/VisitGuard.h"

namespace discharge_instructions {

bool DischargeSheet::SheetChanged() const
{
    if (form_.layout == EntryLayout::GridTabs)
        return discharge_instructions::SheetChanged({{txtDCRInstructions->toPlainText(), LoadedInstructions},
                                                     {txtCheckUp->text(), LoadedCheckUpTo},
                                                     {FollowUpText(dtpFollowUp->dateTime()), LoadedCheckUpInOn}});
    return discharge_instructions::SheetChanged({{txtDCRInstructions->toPlainText(), LoadedInstructions},
                                                 {txtDCRMedications->toPlainText(), LoadedMedications},
                                                 {txtCheckUp->text(), LoadedCheckUpTo},
                                                 {txtCheckInOn->text(), LoadedCheckUpInOn}});
}

SheetRecord DischargeSheet::Record(const QString& validatedUser) const
{
    const bool grid = form_.layout == EntryLayout::GridTabs;
    SheetRecord record;
    record.IdNum = txtIDnum->text();
    record.Instructions = txtDCRInstructions->toPlainText();
    record.Medications = grid ? QString() : txtDCRMedications->toPlainText();
    record.CheckUpTo = txtCheckUp->text();
    record.FollowUpText = grid ? FollowUpText(dtpFollowUp->dateTime()) : txtCheckInOn->text();
    if (grid)
        record.Diet = txtDiet->text();
    record.Changed = SheetChanged();
    record.ValidatedUser = validatedUser;
    record.Loaded = LoadedStored;
    record.WithMedicines = grid;
    if (grid)
        record.Medicines = DrugRows();
    return record;
}

session::Signer DischargeSheet::ValidateUntilUser(const QString& question)
{
    return discharge_instructions::ValidateUntilUser(QStringLiteral("Selected transaction(s) will not be saved. ") + QStringLiteral("\r\n") +
                                                     question);
}

void DischargeSheet::lblExit_Click(int index)
{
    if (index == 0) {
        reject();
        return;
    }
    SaveSheetAs(form_.instructionSave, index == 1);
}

void DischargeSheet::cmdSaveMedication_Click()
{
    // Opened from the chart the medicines' save closes the window; from the list it prints and starts over.
    SaveSheetAs(form_.medicationSave, !FromChart());
}

void DischargeSheet::cmdClose_Click()
{
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                   QStringLiteral("Are you sure to close the window? Unsaved data will be lost.")) == ui::Button::Yes)
        reject();
}

void DischargeSheet::SaveSheetAs(const SaveTexts& texts, bool print)
{
    QString idNum, name;
    const bool saved = modGlobals::Trap([&] {
        // The sheet's row is guarded by the save itself, which compares what was loaded with what is
        // stored; the list of medicines, which the medicines' tab writes whole, is not.
        if (Unread.Refuses({kMedicationsPart}))
            return;
        const bool changed = SheetChanged();
        const bool noInstructions = txtDCRInstructions->toPlainText().trimmed().isEmpty();
        const bool noMedications = txtDCRMedications->toPlainText().trimmed().isEmpty();
        const bool missing = texts.needs == Needs::Instructions ? noInstructions
                             : texts.needs == Needs::Medications ? noMedications
                                                                 : noInstructions || noMedications;
        if (missing) {
            ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QString::fromLatin1(texts.empty));
            return;
        }
        if (!modGlobals::SavedBoxesFit(SheetBoxes(Record(), QString::fromLatin1(form_.checkUpCaption))))
            return;
        if (!MayDropOtherTab(print ? texts.onPrint : texts.onDraft, PlanShown() != planShown_, tabDcr->tabText(2)))
            return;
        const session::Signer signer = ValidateUntilUser(QString::fromLatin1(texts.question));
        if (!signer)
            return;
        SheetRecord record = Record(signer.EmployeeCode);
        record.Changed = changed;
        try {
            TakeAsLoaded(SaveSheet(session::Db(), record));
        } catch (const SheetRefused& refused) {
            // A stored sheet that could not be read is no other workstation's change: say what it is.
            const bool unread = Unread.IsUnread(kSheetPart) && refused.Text() == ChangedElsewhereText();
            ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"), unread ? Unread.Refusal() : refused.Text());
            return;
        } catch (const modGlobals::VisitRefused& refused) {
            refused.Show();
            return;
        }
        sheetShown_ = SheetShown();
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QString::fromLatin1(texts.saved));
        idNum = record.IdNum.trimmed();
        name = txtName->text();
    });
    if (saved && !idNum.isEmpty())
        Finish(print ? texts.onPrint : texts.onDraft, [this, idNum, name] { PrintSheet(idNum, name); });
}

// The window's own save is the sheet it now holds as loaded, whatever becomes of the print after it: saving
// again from the same window (after a print that failed, say) is not taken for another workstation's save.
void DischargeSheet::TakeAsLoaded(const LoadedSheet& stored)
{
    LoadedStored = stored;
    LoadedInstructions = stored.Text("Instructions");
    LoadedMedications = stored.Text("Medications");
    LoadedCheckUpTo = stored.Text("CheckUpTo");
    LoadedCheckUpInOn = stored.Text("CheckUpInOn");
    // The grid shows the medicines as stored: those another workstation added since are among them.
    if (form_.layout == EntryLayout::GridTabs)
        LoadDischargeMedications(txtIDnum->text());
}

QStringList DischargeSheet::SheetShown() const
{
    QStringList shown{txtDCRInstructions->toPlainText(), txtDCRMedications->toPlainText(), txtCheckUp->text(), txtCheckInOn->text(),
                      txtDiet->text()};
    if (form_.layout == EntryLayout::GridTabs) {
        shown << FollowUpText(dtpFollowUp->dateTime());
        for (const MedicineRow& line : DrugRows())
            shown << QStringList{line.Drug, line.Dose, line.Frequency, line.Duration, line.TimeA, line.TimeB, line.TimeC, line.Remarks};
    }
    return shown;
}

QStringList DischargeSheet::PlanShown() const
{
    const HomeCarePlanRecord plan = PlanRecord();
    return {plan.ActivityLevel, plan.DietInstruction, plan.Treatment, plan.WhatToObserve, plan.Consideration, plan.DescriptionId,
            plan.DocName, plan.ReceivedBy, plan.Guardian, plan.DischargeNurse, plan.OrderDate.toString(Qt::ISODate),
            plan.DocDate.toString(Qt::ISODate), plan.ReceivedDate.toString(Qt::ISODate)};
}

void DischargeSheet::TakeShownAsLoaded()
{
    sheetShown_ = SheetShown();
    planShown_ = PlanShown();
}

bool DischargeSheet::MayDropTypedSheet() const
{
    return ui::MayDropTypedWork(SheetShown() != sheetShown_ || PlanShown() != planShown_,
                                QStringLiteral("Unsaved data will be lost. Are you sure you want to leave this patient's sheet?"));
}

bool DischargeSheet::MayDropOtherTab(AfterSave after, bool otherTabTyped, const QString& otherTab) const
{
    if (after == AfterSave::StayOpen || !otherTabTyped)
        return true;
    return ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                      QStringLiteral("What you typed on the ") + QString(otherTab).replace(QStringLiteral("&&"), QStringLiteral("&")) +
                          QStringLiteral(" tab is not saved and will be lost. Do you want to continue?")) == ui::Button::Yes;
}

// What was saved stands whatever becomes of the print: a print that fails shows the error box and leaves
// the window as it is, neither closed nor started over.
void DischargeSheet::Finish(AfterSave after, const std::function<void()>& print)
{
    switch (after) {
    case AfterSave::Close:
        accept();
        break;
    case AfterSave::CloseThenPrint:
        accept();
        modGlobals::Trap(print);
        break;
    case AfterSave::PrintThenClose:
        if (modGlobals::Trap(print))
            accept();
        break;
    case AfterSave::PrintThenReload:
        if (modGlobals::Trap(print))
            modGlobals::Trap([this] { Form_Load(chartStay_); });
        break;
    case AfterSave::StayOpen:
        break;
    }
}

void DischargeSheet::PrintSheet(const QString& idNum, const QString& name)
{
    const session::ProgramState& app = session::App();
    const QDir reports(modGlobals::ReportsFolder());
    // The sheet's own visit's hospital number, whatever patient the Patient List picked last.
    QVariantList values{idNum, hospNum_, app.site.HospitalAddress};
    if (form_.reportWithName)
        values << name;
    modGlobals::OpenCrystalReport(reports.filePath(QString::fromLatin1(form_.sheetReport)), values);
    modGlobals::ShowReportViewer(false, QString(), false, false, 125);
    if (!form_.prescription || !session::Switches().StationEnablePrintPrescription())
        return;
    modGlobals::OpenCrystalReport(reports.filePath(QStringLiteral("StationPrintRx.rpt")), {idNum, hospNum_, app.site.HospitalAddress, name});
    modGlobals::ShowReportViewer(false, QString(), false, false, 125);
}

}  // namespace discharge_instructions
