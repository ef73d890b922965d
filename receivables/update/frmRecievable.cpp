#include "receivables/update/frmRecievable.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <cmath>

#include "charges/window/ChargeData.h"
#include "charges/window/PostedChargesModel.h"
#include "components/personfinder/PersonFinder.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "receivables/update/ReceivableHeader.h"
#include "receivables/update/ReceivableUpdateLinks.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/lookups/OwnRecords.h"
#include "session/itemgrid/LateChargePolicy.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/shared/lists/GridBinding.h"
#include "platform/ui/FormConstants.h"

namespace receivables {

namespace {

using frmRecievableForm = session::FormInstance<frmRecievable>;
namespace col = itemgrid::latecharge;

using ui::kTwipsPerPixel;

}  // namespace

frmRecievable::frmRecievable()
{
    itemgrid::LateChargeWork work;
    work.enterAllowed = [this] {
        if (PatientLoaded())
            return true;
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please select patient first."));
        return false;
    };
    work.item = [this](itemgrid::ItemEntryGrid& grid) { return ItemEntered(grid); };
    work.quantity = [this](itemgrid::ItemEntryGrid& grid) { return QuantityEntered(grid); };
    work.unitPrice = [this](itemgrid::ItemEntryGrid& grid) { return UnitPriceEntered(grid); };
    work.amount = [this](itemgrid::ItemEntryGrid& grid) { return AmountEntered(grid); };
    entry = new itemgrid::ItemEntryGrid(itemgrid::LateChargePolicy(itemgrid::CurrentLateChargeOptions, work), *this);
    BuildLayout();
    // After the engine's own click work: without a patient no cell takes typing.
    connect(entry->mshflexEntry, &QTableView::clicked, this, [this] {
        if (!PatientLoaded())
            entry->txtEntry->hide();
    });
    for (int i = 0; i < int(Command1.size()); ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    ui::OnCloseBox(*this, [this] { Command1_Click(2); });
    // The program's Exit asks what Close asks; the program's shutdown then closes the window.
    ui::OnExitQuestion(*this, [this] { return ConfirmLeave(); }, {});
    connect(lvwDepartments, &QTreeWidget::itemDoubleClicked, this, [this] { lvwDepartments_DblClick(); });
    connect(mshflexList, &QTableView::clicked, this, [this] { modGlobals::Trap([this] { mshflexList_Click(); }); });
    connect(mshflexList, &QTableView::doubleClicked, this, [this] { mshflexList_DblClick(); });
    for (int i = 0; i < int(cmdOption.size()); ++i)
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
}

frmRecievable::~frmRecievable() = default;

frmRecievable& frmRecievable::Instance()
{
    const bool fresh = !frmRecievableForm::Loaded();
    frmRecievable& form = frmRecievableForm::Get();
    if (fresh)
        form.Form_Load();
    return form;
}

bool frmRecievable::Loaded() { return frmRecievableForm::Loaded(); }
void frmRecievable::Unload()
{
    if (frmRecievableForm::Loaded())
        frmRecievableForm::Get().Form_Unload();
    frmRecievableForm::Unload();
}

PersonFinder::clsPatientSearch& frmRecievable::Patients()
{
    if (!patients_)
        patients_ = session::NewPatientSearch();
    return *patients_;
}

bool frmRecievable::PatientLoaded() const
{
    return !txtId->text().trimmed().isEmpty();
}

void frmRecievable::Form_Load()
{
    modGlobals::Trap([this] {
        SlipNumberTaken = false;
        Receivables().ReceivablePatient = {};
        // The settings first: the grid's price columns show or hide by them.
        LoadHospitalSettings();
        entry->txtEntry->clear();
        entry->SetUpEntryGrid();
        mshflexList->setEnabled(false);
        // "Close" takes the hidden button's place: the buttons stand in one column.
        Command1[1]->setVisible(!session::SiteSettings().HideERPackage);
        LoadChargingCodes();
    });
}

void frmRecievable::LoadChargingCodes()
{
    lvwDepartments->clear();
    QStringList codes;
    for (const charges::data::Department& department : charges::data::ChargingCodes()) {
        lvwDepartments->addTopLevelItem(new QTreeWidgetItem({department.RevenueID, department.ItemName}));
        codes << department.RevenueID;
    }
    entry->SetDepartmentCodes(codes);
}

void frmRecievable::LoadReceivablePatient()
{
    modGlobals::Trap([this] {
        for (QLineEdit* box : {txtPatient, txtSex, txtStatus, txtDob, txtDiagnosis, txtAge, txtPno, txtId, txtRoom, txtDateAdmitted,
                               txtDateDischarged, txtDoctor2, txtDoctor3, txtDoctor1, txtBloodType, txtAdiet})
            box->clear();
        modGlobals::RefreshServerDate();
        ReceivablePatientValues& account = Receivables().ReceivablePatient;
        const session::PatientHeader h =
            LoadReceivableHeader(Patients(), account, Stay,
                                 {session::Switches().Doc1AttendingDR(), session::App().session.ServerNow.date(),
                                  session::Switches().ERPxPHICAmountCharge()});
        const std::pair<QLineEdit*, QString> boxes[] = {
            {txtPatient, h.txtPatient}, {txtId, h.txtID},         {txtPno, h.txtPno},
            {txtDoctor1, h.txtDoctor1}, {txtDoctor2, h.txtDoctor2}, {txtDoctor3, h.txtDoctor3},
            {txtDateAdmitted, h.txtDateAdmitted}, {txtDateDischarged, h.txtDateDischarged},
            {txtDob, h.txtDob},         {txtRoom, h.txtRoom},     {txtAge, h.txtAge},
            {txtSex, h.txtSex},         {txtBloodType, h.txtBloodType}, {txtStatus, h.txtStatus},
            {txtAdiet, h.txtAdiet},     {txtDiagnosis, h.txtDiagnosis}};
        for (const auto& [box, text] : boxes)
            box->setText(text);
        ShownAccount = account;
    });
}

void frmRecievable::Get_Charges()
{
    modGlobals::Trap([this] {
        // The list is refilled in one reset of its model, so it never shows half a list.
        const db::Recordset posted = charges::data::ListAllERCharges(txtPno->text(), txtId->text(), session::App().session.StationCode);
        postedCharges->Reset(posted, 1);
        const int listTwips = mshflexList->width() * kTwipsPerPixel;
        const int c1 = listTwips / 15;
        const QList<int> twips = {0,
                                  c1,
                                  listTwips / 13,
                                  int(std::nearbyint(c1 * 7.5)),
                                  listTwips / 20,
                                  session::SiteSettings().IsShowAmount ? c1 * 2 + 60 : 0,
                                  c1 * 2 + 160,
                                  2000};
        for (int column = 0; column < twips.size(); ++column) {
            mshflexList->setColumnHidden(column, twips[column] <= 0);
            if (twips[column] > 0)
                mshflexList->setColumnWidth(column, modGlobals::ColumnPixels(*mshflexList, column, twips[column]));
        }
        constexpr int kDateColumn = 7;
        mshflexList->setColumnWidth(kDateColumn,
                                    charges::WholeTextWidth(*mshflexList, kDateColumn, twips[kDateColumn] / kTwipsPerPixel));
        const bool empty = posted.RecordCount() == 0;
        mshflexList->setEnabled(!empty);
        txtMessage->setVisible(empty);
    });
}

void frmRecievable::mshflexList_Click()
{
    cmdOption[0]->setEnabled(session::SiteSettings().IsPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
    cmdOption[1]->setVisible(true);
}

void frmRecievable::lvwDepartments_DblClick()
{
    QTreeWidgetItem* item = lvwDepartments->currentItem();
    if (entry->Col() != col::Department || !item)
        return;
    entry->txtEntry->setText(item->text(0));
    entry->txtEntry->setFocus();
}

void frmRecievable::Form_Unload()
{
    listPick_.GiveBack();
    if (UpdateLinks().UnloadSearch)
        modGlobals::Trap(UpdateLinks().UnloadSearch);
}

QString frmRecievable::ShownVisit() const { return txtId->text(); }

// Its close box asks nothing either: only "&Close" asks.
void frmRecievable::CloseForVisitChange() { session::CloseWindowOrFrame(*this); }

void frmRecievable::closeEvent(QCloseEvent* event)
{
    event->accept();
    Form_Unload();
    frmRecievableForm::UnloadLater();
}

}  // namespace receivables
