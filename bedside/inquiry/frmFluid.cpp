#include "bedside/inquiry/frmFluid.h"

#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "bedside/BedsideData.h"
#include "bedside/inquiry/FluidSave.h"
#include "bedside/SaveSteps.h"
#include "platform/db/DbError.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TypedSinceLoad.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/reports/Reports.h"
#include "session/shared/database/ServerClockHelpers.h"

namespace {

using frmFluidForm = session::FormInstance<frmFluid>;

}  // namespace

frmFluid& frmFluid::Instance()
{
    return ::frmFluidForm::Get();
}

bool frmFluid::Loaded()
{
    return ::frmFluidForm::Loaded();
}

void frmFluid::Unload()
{
    ::frmFluidForm::Unload();
}

void frmFluid::Open(const QString& idNum, const QString& patientName)
{
    ::frmFluidForm::ShowModal([&](frmFluid& form) {
        form.lblID->setText(idNum);
        form.lblPatient->setText(patientName);
        form.Form_Load();
    });
}

QList<QLineEdit*> frmFluid::ColumnBoxes(int column) const
{
    return {txtOral[column], txtParenteral[column], txtInputTotal[column], txtUrine[column],
            txtDrainage[column], txtOthers[column], txtOutputTotal[column]};
}

QString frmFluid::DayText() const
{
    return dtpDate->date().toString(QStringLiteral("MM/dd/yyyy"));
}

void frmFluid::Form_Load()
{
    modGlobals::Trap([&] {
        modGlobals::RefreshServerDate();
        const QSignalBlocker quiet(dtpDate);
        dtpDate->setDate(session::App().session.ServerNow.date());
    });
    shownDay_ = dtpDate->date();
    LoadFluidEntries(DayText());
}

void frmFluid::ClearFluidEntries()
{
    for (int column = 0; column < kColumns; ++column) {
        for (QLineEdit* box : ColumnBoxes(column))
            box->clear();
        loaded_[column] = QStringList(7);
    }
}

void frmFluid::LoadFluidEntries(const QString& day)
{
    ClearFluidEntries();
    unread_.Clear();
    unread_.Read(QStringLiteral("Fluid Intake and Output"), [&] {
        const QStringList columns = bedside::data::FluidColumnNames();
        for (db::Recordset rs = bedside::data::FluidRows(session::Db(), lblID->text(), day); !rs.Eof(); rs.MoveNext()) {
            bool number = false;
            const int shift = rs.Text(QStringLiteral("Shift")).trimmed().toInt(&number);
            // A shift the sheet has no column for stops the load at that row.
            if (!number || shift < 0 || shift >= kColumns)
                throw std::out_of_range("Subscript out of range");
            const QList<QLineEdit*> boxes = ColumnBoxes(shift);
            for (int i = 0; i < boxes.size(); ++i) {
                boxes[i]->setText(rs.Text(columns[i]));
                loaded_[shift][i] = boxes[i]->text();
            }
        }
    });
}

void frmFluid::dtpDate_Change()
{
    if (dtpDate->date() == shownDay_)
        return;
    // Another day's rows replace the boxes: shift values typed and not saved go only when the nurse agrees.
    if (!ui::MayDropTypedWork(ui::HoldsTypedWork(*this),
                              QStringLiteral("The values typed and not saved will be lost. Are you sure you want to change the date?"))) {
        const QSignalBlocker quiet(dtpDate);
        dtpDate->setDate(shownDay_);
        return;
    }
    shownDay_ = dtpDate->date();
    LoadFluidEntries(DayText());
}

void frmFluid::cmdSave_Click(int index)
{
    if (unread_.Refuses())
        return;
    bedside::FluidValues values{lblID->text(), DayText(), index, {}, loaded_[index], {}};
    for (QLineEdit* box : ColumnBoxes(index))
        values.texts << box->text();
    if (!modGlobals::SavedBoxesFit(bedside::FluidBoxes(values)))
        return;
    const session::Signer signer = SignedInOrGivenUp(ui::Icon::Question, QStringLiteral("Confirmation"),
                                                     QStringLiteral("Invalid user information. \r\nDo you really want to save this transaction?"));
    if (!signer)
        return;
    values.user = signer.EmployeeCode;
    if (!bedside::RunSave([&] { bedside::SaveFluidColumn(session::Db(), values); }))
        return;
    loaded_[index] = values.texts;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Record updated."));
}

void frmFluid::Command1_Click(int index)
{
    if (index == 0)
        close();
    else
        Print(index == 2);
}

void frmFluid::Print(bool allDays)
{
    // The sheet prints what is stored, and the print closes the window: typed, unsaved values would be
    // neither printed nor kept.
    if (!ui::MayDropTypedWork(ui::HoldsTypedWork(*this),
                              QStringLiteral("The values typed and not saved will not be printed and will be lost. Are you sure you want to print?")))
        return;
    const QVariantList values{lblID->text(), allDays ? QStringLiteral("ALL") : DayText(), lblPatient->text()};
    modGlobals::Trap([&] {
        modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(QStringLiteral("FluidInOut.RPT")), values);
        close();
        modGlobals::ShowReportViewer(false, QStringLiteral("Fluid Intake and Output Sheet"), false, false, 125);
    });
}
