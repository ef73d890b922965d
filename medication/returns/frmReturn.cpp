// The returns window: loading, the rules of its rows, Delete Row, the linked windows and closing.
#include "medication/returns/frmReturn.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "components/drugs/DrugCatalog.h"
#include "components/personfinder/PersonRecords.h"
#include "medication/returns/ReturnRules.h"
#include "medication/returns/ReturnsData.h"
#include "medication/returns/frmListPosted.h"
#include "medication/returns/frmPendingReturnedItems.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "session/lookups/OwnRecords.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"

using namespace medication::returns;

namespace {

using frmReturnForm = session::FormInstance<frmReturn>;

const QString kConfirmation = QStringLiteral("Confirmation");
const QString kReturnListFormat =
    QStringLiteral("<Charge Slip |<Code |<Product Description |<Qty. Issued |<Qty. Returned|<Stock#|<Amount ");

QString Kind(bool supplies)
{
    return supplies ? QStringLiteral("Supplies") : QStringLiteral("Medicines");
}

}  // namespace

frmReturn& frmReturn::Instance()
{
    return ::frmReturnForm::Get();
}

bool frmReturn::Loaded()
{
    return ::frmReturnForm::Loaded();
}

void frmReturn::Unload()
{
    ::frmReturnForm::Unload();
}

void frmReturn::Open(bool supplies, const QString& idNum)
{
    frmReturn& window = Instance();
    window.isCSRMode = supplies;
    window.PatientID = idNum;
    window.ReturnOrAdjustment = 1;
    modGlobals::Trap([&] { window.Form_Load(); });
    ui::RunModal(window);
    if (Loaded())
        Unload();
}

DrugCatalog::DrugRecord& frmReturn::Drug()
{
    return session::App().components.DrugItem->Drug;
}

QString frmReturn::Header(int index) const
{
    return lblPatInfo[std::size_t(index)]->text().trimmed();
}

void frmReturn::Form_Load()
{
    written_ = false;
    doctorID_.clear();
    LoadHospitalSettings();
    if (ReturnOrAdjustment == 1)
        setWindowTitle(QStringLiteral("Post Returned ") + Kind(isCSRMode));
    else if (ReturnOrAdjustment == 2)
        setWindowTitle(QStringLiteral("Adjust Posted ") + Kind(isCSRMode));
    if (InorOut == 1)
        Label1[0]->setText(QStringLiteral("Admission No."));
    else if (InorOut == 2)
        Label1[0]->setText(QStringLiteral("OPD No."));
    cmdPosted->setText(QStringLiteral("List of Posted ") + Kind(isCSRMode));

    Entry->SetUpEntryGrid();
    Entry->HideEditors();
    flexMSEntry->setEnabled(false);
    mshflexReturnDrugs->Reset(kReturnListFormat, 7);
    for (QLabel* label : lblPatInfo)
        label->clear();

    const QString idNum = PatientID.trimmed();
    PersonRecords::Patient& record = OwnRecord();
    if (!idNum.isEmpty() && record.LoadInfo(idNum)) {
        const auto show = [this](int index, const QString& value) { lblPatInfo[std::size_t(index)]->setText(QStringLiteral(" ") + value); };
        show(9, record.AdmissionNumber);
        show(0, record.HospitalNumber);
        show(1, record.StationID + QStringLiteral(" - ") + record.Station);
        show(2, record.PatientName);
        show(3, record.Doctor);
        doctorID_ = record.DoctorID;
        show(4, record.RoomNumber);
        show(7, record.Age);
        show(8, record.Sex.left(1));
        SetCreditMemoCaption(QStringLiteral(" ") + (ReturnOrAdjustment == 1 ? Drug().ChargeSlip.CurrentCreditMemo()
                                                                            : Drug().ChargeSlip.CurrentAdjustmentSlip()));
        flexMSEntry->setEnabled(true);
        for (int row = 1; row <= kLines; ++row)
            Entry->Grid().BlankLine(row, 0);
        txtEntry->clear();
        GoToCell(1, Code);
    }
    cmdPrintSave->setEnabled(false);
    cmdClearRow->setEnabled(false);
    const bool requests = session::Switches().NoDirectReturnSupplies();
    cmdPrintSave->setText(requests ? QStringLiteral("&Send") : QStringLiteral("&Post"));
    cmdRevoke->setVisible(requests);
}

void frmReturn::GoToCell(int row, int column)
{
    Entry->SetCurrentCell(row, column);
    flexMSEntry->scrollTo(flexMSEntry->currentIndex());
    Entry->mshflexEntry_EnterCell();
    UpdateButtons();
}

void frmReturn::PageMove(int direction)
{
    // The grid turns a page: the cursor goes as many rows as the grid shows, within rows 1 to 30.
    const int shown = qMax(1, flexMSEntry->viewport()->height() / qMax(1, flexMSEntry->rowHeight(0)) - 1);
    GoToCell(qBound(1, Entry->Row() + direction * shown, kLines), Entry->Col());
}

void frmReturn::UpdateButtons()
{
    cmdPrintSave->setEnabled(HasQualifiedRows());
    cmdClearRow->setEnabled(!IsEmptyRow(Entry->Row()));
}

bool frmReturn::IsEmptyRow(int row) const
{
    return medication::returns::IsEmptyRow(Entry->Grid(), row);
}

bool frmReturn::CompleteRow(int row) const
{
    return medication::returns::CompleteRow(Entry->Grid(), row);
}

bool frmReturn::HasQualifiedRows() const
{
    return medication::returns::HasQualifiedRows(Entry->Grid());
}

QString frmReturn::TotalAmount() const
{
    return medication::returns::TotalAmount(Entry->Grid());
}

int frmReturn::FindItemRow(const QString& code, const QString& chargeSlip) const
{
    return medication::returns::FindItemRow(Entry->Grid(), code, chargeSlip);
}

QString frmReturn::GetActualAmount(const QString& chargeSlip, const QString& itemCode)
{
    QString amount = QStringLiteral("0");
    modGlobals::Trap([&] { amount = medication::returns::GetActualAmount(session::Db(), chargeSlip, itemCode); });
    return amount;
}

bool frmReturn::HasPendingReturnRequest(const QString& idNum, const QString& chargeSlip, const QString& itemCode)
{
    bool pending = false;
    modGlobals::Trap([&] { pending = medication::returns::HasPendingReturnRequest(session::Db(), idNum, chargeSlip, itemCode); });
    return pending;
}

void frmReturn::SetCreditMemoCaption(const QString& caption)
{
    if (lblPatInfo[5]->text() == caption)
        return;
    lblPatInfo[5]->setText(caption);
    lblPatInfo5_Change();
}

void frmReturn::lblPatInfo5_Change()
{
    for (int row = 1; row <= kLines; ++row)
        Entry->Grid().BlankLine(row, Code);
    txtEntry->clear();
    cmdPrintSave->setEnabled(false);
    Entry->HideEditors();
}

void frmReturn::cmdClearRow_Click()
{
    modGlobals::Trap([&] {
        const int row = Entry->Row();
        if (IsEmptyRow(row))
            return;
        if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, kConfirmation, QStringLiteral("Are you sure to delete the item?")) != ui::Button::Yes)
            return;
        Entry->Grid().BlankLine(row, 0);
        lblPatInfo[6]->setText(QStringLiteral(" ") + TotalAmount());
        cmdClearRow->setEnabled(false);
        txtEntry->clear();
        Entry->HideEditors();
        if (flexMSEntry->isEnabled())
            flexMSEntry->setFocus();
        BuildReturnSummary();
    });
}

void frmReturn::cmdPosted_Click()
{
    modGlobals::Trap([&] {
        frmListPosted& posted = frmListPosted::Instance();
        posted.isCSRMode = isCSRMode;
        posted.IdNum = PatientID.trimmed();
        posted.Form_Load();
        ui::RunModal(posted);
        if (frmListPosted::Loaded())
            frmListPosted::Unload();
    });
}

void frmReturn::cmdRevoke_Click()
{
    modGlobals::Trap([&] {
        // The pending list takes this window's header as it stands, blanks and all; its key loses them.
        frmPendingReturnedItems& pending = frmPendingReturnedItems::Instance();
        const auto label = [this](int index) { return lblPatInfo[std::size_t(index)]->text(); };
        pending.SetIdNum(label(9));
        pending.HospNo = label(0);
        pending.Station = label(1);
        pending.PName = label(2);
        pending.Doctor = label(3);
        pending.Room = label(4);
        pending.Age = label(7);
        pending.Sex = label(8);
        pending.Form_Load();
        ui::RunModal(pending);
        if (frmPendingReturnedItems::Loaded())
            frmPendingReturnedItems::Unload();
    });
}

void frmReturn::cmdClose_Click()
{
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, kConfirmation, QStringLiteral("Are you sure to leave this window?")) == ui::Button::Yes)
        close();
}

bool frmReturn::eventFilter(QObject* watched, QEvent* event)
{
    // Esc in the grid goes to Close, as in the edit box; Close asks before the window goes.
    if (watched == flexMSEntry && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cmdClose->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmReturn::reject()
{
    cmdClose_Click();
}

void frmReturn::closeEvent(QCloseEvent* event)
{
    if (HasQualifiedRows() &&
        ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, kConfirmation, QStringLiteral("You have unsaved entry.  Do you wish to exit?")) !=
            ui::Button::Yes) {
        event->ignore();
        return;
    }
    QDialog::reject();
    event->accept();
}

PersonRecords::Patient& frmReturn::OwnRecord()
{
    if (!record_)
        record_ = session::NewPatientRecord();
    return *record_;
}
