#include "charges/window/frmCharge.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>

#include "charges/window/ChargeData.h"
#include "charges/window/EntryLines.h"
#include "charges/window/PostedChargesModel.h"
#include "charges/dialogs/frmListPackage.h"
#include "components/personfinder/Values.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowHelpers.h"
#include "receivables/CdfFund.h"
#include "session/checks/InventoryLookups.h"
#include "session/itemgrid/EntryWindow.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/lookups/PatientLookups.h"
#include "session/settings/HospitalSettings.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/shared/access/UserRights.h"
#include "session/settings/clsParameters.h"
#include "platform/ui/FormConstants.h"

namespace charges {

namespace {

using frmChargeForm = session::FormInstance<frmCharge>;
namespace col = itemgrid::postcharges;

const QString kConfirmation = QStringLiteral("Confirmation");
using ui::kNotification;

bool Yes(const QString& text)
{
    return ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, kConfirmation, text) == ui::Button::Yes;
}

}  // namespace

frmCharge::frmCharge()
{
    itemgrid::PostChargesWork work;
    work.item = [this](itemgrid::ItemEntryGrid& grid) { return ItemEntered(grid); };
    work.quantity = [this](itemgrid::ItemEntryGrid& grid) { return QuantityEntered(grid); };
    work.unitPrice = [this](itemgrid::ItemEntryGrid& grid) { return UnitPriceEntered(grid); };
    // The amount column stays in the skip list: amounts always follow from quantity and unit price.
    entry = new itemgrid::ItemEntryGrid(itemgrid::PostChargesPolicy(itemgrid::CurrentPostChargesOptions(), work), *this);
    BuildLayout();
    connect(lvwDepartments, &QTreeWidget::itemDoubleClicked, this, [this] { lvwDepartments_DblClick(); });
    connect(cmdCDF, &QPushButton::clicked, this, [this] { cmdCDF_Click(); });
    for (int i = 0; i < int(Command1.size()); ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(entry->mshflexEntry, &QTableView::clicked, this, [this] { modGlobals::Trap([this] { entry->mshflexEntry_EnterCell(); }); });
    ConnectPostedList();
    // Agreed: closed, and not asked again while the program's shutdown closes what is left.
    ui::OnExitQuestion(*this, [this] { return ConfirmLeave(); }, [this] {
        CloseForVisitChange();
        leaving_ = true;
    });
}

frmCharge::~frmCharge() = default;

frmCharge& frmCharge::Instance() { return itemgrid::LoadedInstance<frmCharge>(); }

bool frmCharge::Loaded() { return frmChargeForm::Loaded(); }
void frmCharge::Unload() { frmChargeForm::Unload(); }

void frmCharge::SetHeader(const session::PatientHeader& h)
{
    txtPatient->setText(h.txtPatient);
    txtDoctor1->setText(h.txtDoctor1);
    txtDoctor2->setText(h.txtDoctor2);
    txtDoctor3->setText(h.txtDoctor3);
    txtId->setText(h.txtID);
    txtPno->setText(h.txtPno);
    txtDateAdmitted->setText(h.txtDateAdmitted);
    txtDateDischarged->setText(h.txtDateDischarged);
    txtDob->setText(h.txtDob);
    txtRoom->setText(h.txtRoom);
    txtAge->setText(h.txtAge);
    txtSex->setText(h.txtSex);
    txtBloodType->setText(h.txtBloodType);
    txtStatus->setText(h.txtStatus);
    txtAdiet->setText(h.txtAdiet);
    txtDiagnosis->setText(h.txtDiagnosis);
    stay_ = h.stay;
    // A long name reads from its start, as the chart's header shows it.
    modGlobals::ShowStartOfTexts(*frame3);
}

session::PatientHeader frmCharge::Header() const
{
    return {txtPatient->text(),      txtId->text(),  txtPno->text(),          txtDoctor1->text(), txtDoctor2->text(),
            txtDoctor3->text(),      txtDateAdmitted->text(), txtDateDischarged->text(), txtDob->text(),
            txtRoom->text(),         txtAge->text(), txtSex->text(),          txtBloodType->text(), txtStatus->text(),
            txtAdiet->text(),        txtDiagnosis->text(),    stay_};
}

// The VA flag prices this window's lines and the CDF button shows this window's patient's fund, so both
// follow the visit the header names, whatever the Patient List picked last.
void frmCharge::FollowVisit()
{
    const QString idNum = txtId->text().trimmed();
    VAPatient = session::Switches().EnableVAMarkUp() && !idNum.isEmpty() && modGlobals::IsVAAccount(idNum);
    // A fund the server cannot work out is told and shows no button; the window opens all the same.
    bool hasFund = false;
    if (!idNum.isEmpty())
        modGlobals::Trap([&] { hasFund = receivables::ComputeCDF(idNum, txtPno->text().trimmed()); });
    cmdCDF->setVisible(hasFund);
}

bool frmCharge::HasTypedLines() const { return entry->HasTypedLines(); }

QString frmCharge::ShownVisit() const { return txtId->text(); }

void frmCharge::TakeVisitValues(const session::PatientHeader& header)
{
    SetHeader(header);
    FollowVisit();
}

void frmCharge::CloseForVisitChange()
{
    leaving_ = true;
    session::CloseWindowOrFrame(*this);
}

void frmCharge::Form_Load()
{
    entry->txtEntry->clear();
    InventorySwitch89 = modGlobals::IsInventorySwitch89On();
    LoadHospitalSettings();
    entry->SetUpEntryGrid();
    mshflexList->setEnabled(false);
    Command1[1]->setVisible(!session::SiteSettings().HideERPackage);
    if (session::App().site.SiteCode == QLatin1String("BRLO"))
        LayOutBRLOHeader();
    psiOxygenFlag_ = false;
    SlipNumber.clear();
    // A reload after a save keeps the header: its visit's flags are worked out again.
    if (!txtId->text().trimmed().isEmpty())
        FollowVisit();
    else
        cmdCDF->hide();
}

// The window is activated again after each of its own message boxes: the list is read again only when
// another window may have changed it, and keeps the nurse's ticks on the lines still there.
void frmCharge::Form_Activate()
{
    if (revoking_)
        return;  // a refill would clear the ticks the revocation is about to read
    if (postedCharges->MayHaveChanged())
        modGlobals::Trap([this] { postedCharges->KeepingTicks([this] { Get_Charges(); }); });
}

void frmCharge::Get_Charges()
{
    // The list is refilled in one reset of its model: it never shows half a list, so it is not hidden meanwhile.
    const auto& params = session::Switches();
    const bool multiLine = BulkRevocation();
    const db::Recordset posted =
        data::ListAllERCharges(txtPno->text().trimmed(), txtId->text().trimmed(), session::App().session.StationCode);
    postedCharges->Reset(posted, 2);
    constexpr int kTwipsPerPixel = 15;
    const int listTwips = mshflexList->width() * kTwipsPerPixel;
    const int c1 = listTwips / 15;
    const QList<int> twips = {multiLine ? 300 : 0, c1, listTwips / 13, int(7.5 * c1), listTwips / 20,
                              session::SiteSettings().IsShowAmount ? 2 * c1 + 60 : 0, 2 * c1 + 160, 2000, 3000, 0, 0};
    for (int column = 0; column < twips.size(); ++column)
        mshflexList->setColumnWidth(column, twips[column] / kTwipsPerPixel);
    constexpr int kDateColumn = 7;
    mshflexList->setColumnWidth(kDateColumn, WholeTextWidth(*mshflexList, kDateColumn, twips[kDateColumn] / kTwipsPerPixel));
    const bool empty = posted.RecordCount() == 0;
    mshflexList->setEnabled(!empty);
    txtMessage->setVisible(empty);
    MarkRevokedRows();
    if (params.MultiCancelChargeAssess())
        DrawCheckColumn();
}

void frmCharge::lvwDepartments_DblClick()
{
    if (QTreeWidgetItem* item = lvwDepartments->currentItem())
        entry->TakeDepartment(item->text(0));
}

void frmCharge::cmdCDF_Click()
{
    receivables::frmCdfViewing::ShowValues();
}

void frmCharge::Command1_Click(int index)
{
    modGlobals::Trap([&] {
        switch (index) {
        case 0:
            SaveChargeSlip();
            break;
        case 1:
            ViewERPackage();
            break;
        case 2:
            if (ConfirmLeave()) {
                leaving_ = true;
                close();
            }
            break;
        case 3:
            Get_Charges();
            break;
        case 4:
            DeleteLine();
            break;
        case 5:
            IgnoreAll();
            break;
        default:
            break;
        }
    });
}

bool frmCharge::ConfirmLeave()
{
    return itemgrid::AskedToLeave(QStringLiteral("Are you sure you want to leave Post Charges?"));
}

void frmCharge::closeEvent(QCloseEvent* event)
{
    if (itemgrid::CloseAgreed(*event, leaving_, [this] { return ConfirmLeave(); }))
        frmChargeForm::UnloadLater();
}

bool frmCharge::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(e);
}

void frmCharge::keyPressEvent(QKeyEvent* e)
{
    if (!itemgrid::DroppedKey(*e))
        QWidget::keyPressEvent(e);
}

void frmCharge::ViewERPackage()
{
    if (!PersonFinder::IsVisitNumber(txtId->text()) &&
        session::Switches().DisablePackageIfNotTagged() && !modGlobals::HasPackage(txtId->text().trimmed())) {
        ui::Notify(ui::Icon::Information, kNotification,
                   QStringLiteral("Sorry, no package was tagged for this patient.\n\nPlease call the Admitting Department."));
    } else {
        // Left-out items of packages no longer on the slip are not kept for its save.
        if (!GridHasPackageItems())
            mshflexPackageItems->setRowCount(0);
        mshflexPackageItems->setColumnCount(8);
        frmListPackage::Show(entry->Grid(), *mshflexPackageItems);
        ShadePackageRows();
        entry->Renumber();
        const int last = entry->Grid().Rows() - 1;
        entry->SetCurrentCell(last, col::Department);
        entry->mshflexEntry_EnterCell();
    }
    entry->txtEntry->hide();
}

void frmCharge::DeleteLine()
{
    const int row = entry->Row();
    if (session::Switches().NoPackageItemExclude() && itemgrid::IsPackageRow(entry->Grid(), row)) {
        ui::Notify(ui::Icon::Information, kNotification,
                   QStringLiteral("Sorry, you are not allowed to exclude package items.\n\n"
                                  "If you want to clear the grid, please use Ignore All button."));
        return;
    }
    if (!entry->QualifiedRow(row)) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Row cannot be deleted because there are no entries yet."));
        return;
    }
    if (!Yes(QStringLiteral("Are you sure to delete the request?")))
        return;
    RemoveEntryLine(*entry, row);
}

void frmCharge::IgnoreAll()
{
    if (Yes(QStringLiteral("Entered data will be cleared. Do you want to continue?")))
        entry->SetUpEntryGrid();
}

}  // namespace charges
