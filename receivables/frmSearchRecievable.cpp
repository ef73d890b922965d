#include "receivables/frmSearchRecievable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "components/personfinder/PersonFinder.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ProgressSteps.h"
#include "receivables/BillingLookupData.h"
#include "receivables/ReceivableGuard.h"
#include "receivables/ReceivableSearchRows.h"
#include "receivables/ReceivablesGlobals.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/lookups/OwnRecords.h"
#include "session/lookups/PatientLookups.h"
#include "session/mainwindow/mdiERMenu.h"
#include "platform/ui/FormConstants.h"

namespace receivables {

namespace {

using frmSearchRecievableForm = session::FormInstance<frmSearchRecievable>;

const QColor kBilled(0, 0, 0xFF);
const QColor kCashBasis(0xFF, 0, 0);
using ui::kNotification;

QString StayDateText(const QDateTime& value)
{
    return value.isValid() ? value.toString(QStringLiteral("M/d/yyyy h:mm:ss AP")) : QString();
}

void SetPickMenus(bool on)
{
    session::mdiERMenu* menu = session::mdiERMenu::Instance();
    if (!menu)
        return;
    if (!on)
        menu->SetMenuEnabled(QStringLiteral("mnuInfo"), false);
    menu->SetMenuEnabled(QStringLiteral("mnuLedger"), on);
    menu->SetMenuEnabled(QStringLiteral("mnuRS"), on);
    menu->SetMenuVisible(QStringLiteral("mnuReprintLab"), on);
}

}  // namespace

frmSearchRecievable::frmSearchRecievable()
{
    CreateControls();
    ConnectControls();
}

frmSearchRecievable& frmSearchRecievable::Instance()
{
    const bool fresh = !frmSearchRecievableForm::Loaded();
    frmSearchRecievable& form = frmSearchRecievableForm::Get();
    if (fresh)
        form.Form_Load();
    return form;
}

bool frmSearchRecievable::Loaded()
{
    return frmSearchRecievableForm::Loaded();
}

void frmSearchRecievable::ShowSearch()
{
    ui::RunModal(Instance());
}

void frmSearchRecievable::Unload()
{
    if (!frmSearchRecievableForm::Loaded())
        return;
    frmSearchRecievableForm::Get().Form_Unload();
    frmSearchRecievableForm::Unload();
}

void frmSearchRecievable::Form_Load()
{
    optPatientType[0]->setChecked(true);
    SetUpReceivableSearchGrid();
    Command1->setEnabled(false);
}

void frmSearchRecievable::Form_Unload()
{
    SetPickMenus(false);
}

void frmSearchRecievable::Command1_Click()
{
    modGlobals::Trap([this] {
        session::App().patient.CurrentPatient.HospNum.clear();
        session::App().patient.CurrentPatient.IdNum.clear();
        lblMessage->setText(QStringLiteral("Loading..."));
        // A failed search leaves no "Loading..." behind.
        struct Done {
            frmSearchRecievable* form;
            ~Done()
            {
                session::App().patient.PatientListPosition = 1;
                form->lblMessage->clear();
                form->ProgressBar1->hide();
            }
        } done{this};
        SearchReceivablePatients();
    });
}

void frmSearchRecievable::Command2_Click()
{
    hide();
}

void frmSearchRecievable::SetUpReceivableSearchGrid()
{
    LayOutGrid();
    MSHFlexList->setEnabled(false);
    lblRecNum->clear();
}

void frmSearchRecievable::SearchReceivablePatients()
{
    // The record number is emptied where no rows come; rows found set it anew. Nothing is drawn while the
    // search runs, so emptying it first only had it drawn again when it showed what it had shown before.
    MSHFlexList->setEnabled(true);
    const bool inPatients = optPatientType[0]->isChecked();
    // The grid is emptied only when no rows come to replace the last search's: emptied first and filled at
    // once, it drew its scroll bars again for nothing (nothing is drawn while the search runs).
    db::Recordset rows;
    try {
        rows = data::ReceivablePatients(session::Db(), inPatients ? QStringLiteral("A") : QStringLiteral("O"), txtSearch[0]->text(),
                                        txtSearch[1]->text(), txtSearch[2]->text());
    } catch (...) {
        LayOutGrid();
        lblRecNum->clear();
        throw;
    }
    if (rows.IsEmpty()) {
        LayOutGrid();
        lblRecNum->clear();
        MSHFlexList->setEnabled(false);
    } else {
        modGlobals::ProgressSteps progress(*ProgressBar1, rows.RecordCount());
        ProgressBar1->show();
        // The grid reads its cells from the rows as it draws them: filling it is binding them.
        rows_->Bind(rows, 0);
        SetColumnWidths();
        progress.Done(rows.RecordCount());
        MSHFlexList->setFocus();
        MSHFlexList->setCurrentIndex(rows_->index(0, HospitalNumber));
        MSHFlexList_EnterCell();
    }
    MarkCashBasisPatients();
    ProgressBar1->hide();
}

void frmSearchRecievable::MarkCashBasisPatients()
{
    const QColor plain = palette().color(QPalette::WindowText);
    // The type of the stays listed, as the option chose them; the Patient List's pick keeps its own.
    const QString patientType = optPatientType[0]->isChecked() ? QStringLiteral("I") : QStringLiteral("O");
    // Every colour is set at once when all are known, so the grid is drawn once, not row by row.
    std::vector<QColor> colours;
    colours.reserve(size_t(rows_->DataRows()));
    // The billing date is looked at as stored: only whether it is there counts, and the form the grid
    // shows it in is empty exactly when the stored text is.
    for (int row = 0; row < rows_->DataRows(); ++row)
        colours.push_back(!rows_->Stored(row, BillingDate).trimmed().isEmpty() ? kBilled
                          : data::IsCashBasisAccount(session::Db(), rows_->Stored(row, AdmissionNumber).trimmed(), patientType)
                              ? kCashBasis
                              : plain);
    rows_->SetColours(std::move(colours));
}

void frmSearchRecievable::optPatientType_Click(int)
{
    SetUpReceivableSearchGrid();
}

void frmSearchRecievable::txtSearch_Change(int index)
{
    Command1->setEnabled(!txtSearch[index]->text().isEmpty());
}

void frmSearchRecievable::txtSearch_GotFocus(int index)
{
    for (int i = 0; i < 3; ++i)
        if (i != index)
            txtSearch[i]->clear();
}

void frmSearchRecievable::MSHFlexList_EnterCell()
{
    const int row = MSHFlexList->currentIndex().row();
    if (row < 0 || row >= rows_->DataRows())
        return;
    lblRecNum->setText(QString::number(row + 1) + QStringLiteral("  out of  ") + QString::number(rows_->rowCount()));
}

void frmSearchRecievable::MSHFlexList_DblClick()
{
    const int row = MSHFlexList->currentIndex().row();
    if (row < 0 || row >= rows_->DataRows())
        return;
    modGlobals::Trap([&] { PickRow(row + 1); });
}

void frmSearchRecievable::PickRow(int row)
{
    ReceivablePatientValues& account = Receivables().ReceivablePatient;
    account = {};
    account.HospNum = TextMatrix(row, HospitalNumber);
    account.IdNum = TextMatrix(row, AdmissionNumber);
    session::App().patient.CurrentPatient.ListRow = qint16(row);
    session::App().patient.PatientListPosition = qint16(row);
    // A pick that goes no further hands nothing to Receivable Update.
    const auto refuse = [&](const QString& text) {
        ui::Notify(ui::Icon::Information, kNotification, text);
        account.HospNum.clear();
        account.IdNum.clear();
    };
    if (!modGlobals::IsForReceivableUpdate(account.IdNum)) {
        refuse(InvoicedWords().text);
        return;
    }
    // The search's own patient component: what it loads never replaces another window's patient.
    if (!patients_)
        patients_ = session::NewPatientSearch();
    PersonFinder::clsPatientSearch& search = *patients_;
    const QString hospNum = account.HospNum.trimmed();
    // Every value of the current patient is the picked account's: none is left from the patient before.
    session::CurrentPatientValues patient;
    patient.ListRow = qint16(row);
    if (search.ValidatePatient(hospNum)) {
        const PersonFinder::PersonRecord& person = search.PatientMaster;
        patient.PatientName =
            person.LastName.trimmed() + QStringLiteral(", ") + person.FirstName.trimmed() + QLatin1Char(' ') + person.MiddleName.trimmed();
        patient.AccountNumber = person.Account.AccountNumber;
        patient.Address = person.Address.CompleteAddress();
    }
    PersonFinder::AccountValue source;
    if (optPatientType[0]->isChecked()) {
        if (!search.ValidateAdmission(account.IdNum)) {
            refuse(QStringLiteral("No Records Found."));
            return;
        }
        const PersonFinder::AdmissionRecord& admission = search.Admission;
        patient.PatientType = QStringLiteral("I");
        patient.RoomClassID = admission.Room.RoomClassID;
        patient.RoomID = admission.Room.RoomID;
        patient.AdmissionDate = StayDateText(admission.AdmissionDate);
        patient.DischargeDate = StayDateText(admission.DischargeDate);
        source = admission.Account;
    } else {
        PersonFinder::OutPatientVisit& visit = search.PatientClass.clsOutPatient;
        if (!visit.OpenOutPatient(account.IdNum, account.HospNum)) {
            refuse(QStringLiteral("No Records Found."));
            return;
        }
        patient.PatientType = QStringLiteral("O");
        patient.RoomClassID = QStringLiteral("A");
        patient.RoomID = QStringLiteral("OPD");
        patient.AdmissionDate = StayDateText(visit.AdmissionDate);
        patient.DischargeDate = StayDateText(visit.DischargeDate);
        source = visit.Account;
    }
    patient.AccountNumber = source.AccountNumber.trimmed().isEmpty() ? hospNum : source.AccountNumber.trimmed();
    account.Company = patient.AccountNumber.trimmed() == hospNum ? QStringLiteral("PERSONAL") : source.Company;
    patient.Company = account.Company;
    // The ledger and the request status this pick enables print the picked account.
    patient.HospNum = account.HospNum;
    patient.IdNum = account.IdNum;
    session::App().patient.CurrentPatient = patient;
    SetPickMenus(true);
    accept();
}

QString frmSearchRecievable::TextMatrix(int row, int column) const
{
    return row >= 1 ? rows_->Text(row - 1, column) : rows_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

QColor frmSearchRecievable::RowColour(int row) const
{
    return rows_->Colour(row - 1);
}

int frmSearchRecievable::Rows() const
{
    return rows_->rowCount() + 1;
}

bool frmSearchRecievable::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 3; ++i)
            if (watched == txtSearch[i])
                txtSearch_GotFocus(i);
    }
    if (watched == MSHFlexList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            MSHFlexList_DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace receivables
