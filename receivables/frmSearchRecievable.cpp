#include "receivables/frmSearchRecievable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "components/personfinder/PersonFinder.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ProgressSteps.h"
#include "receivables/BillingLookupData.h"
#include "receivables/ReceivablesGlobals.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/lookups/PatientLookups.h"
#include "session/mainwindow/mdiERMenu.h"

namespace receivables {

namespace {

using Form = session::FormInstance<frmSearchRecievable>;

const QColor kBilled(0, 0, 0xFF);
const QColor kCashBasis(0xFF, 0, 0);
const QString kNotification = QStringLiteral("Notification");

// A date of the result as the grid shows it ("12/10/2026 02:05 PM"); other text as it is. The store's form
// 'yyyy-MM-dd HH:mm:ss' is rewritten without parsing, as a search may show hundreds of dates.
QString CellText(const db::Recordset& rs, int field)
{
    const QVariant value = rs.Value(field);
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm AP"));
    const QString text = db::Recordset::ToText(value);
    if (text.size() < 16 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' || text[13] != u':')
        return text;
    const int hour = QStringView(text).mid(11, 2).toInt();
    const int shownHour = hour % 12 == 0 ? 12 : hour % 12;
    // Written character by character into a text of its final length: appending piece by piece cost
    // more than the rest of the row.
    QString shown(19, Qt::Uninitialized);
    QChar* out = shown.data();
    const QChar* in = text.constData();
    const auto copy = [&out, in](int from, int count) {
        for (int i = 0; i < count; ++i)
            *out++ = in[from + i];
    };
    copy(5, 2);
    *out++ = u'/';
    copy(8, 2);
    *out++ = u'/';
    copy(0, 4);
    *out++ = u' ';
    *out++ = QChar(u'0' + shownHour / 10);
    *out++ = QChar(u'0' + shownHour % 10);
    *out++ = u':';
    copy(14, 2);
    *out++ = u' ';
    *out++ = hour < 12 ? u'A' : u'P';
    *out++ = u'M';
    return shown;
}

QString StayDateText(const QDateTime& value)
{
    return value.isValid() ? value.toString(QStringLiteral("M/d/yyyy h:mm:ss AP")) : QString();
}

PersonFinder::clsPatientSearch& PatientComponent()
{
    if (!session::App().components.PatientSearch)
        throw std::runtime_error("The patient component is not loaded.");
    return *session::App().components.PatientSearch;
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
    const bool fresh = !Form::Loaded();
    frmSearchRecievable& form = Form::Get();
    if (fresh)
        form.Form_Load();
    return form;
}

bool frmSearchRecievable::Loaded()
{
    return Form::Loaded();
}

void frmSearchRecievable::ShowSearch()
{
    ui::RunModal(Instance());
}

void frmSearchRecievable::Unload()
{
    if (!Form::Loaded())
        return;
    Form::Get().Form_Unload();
    Form::Unload();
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
        session::CurrentPatientValues& patient = session::App().patient.CurrentPatient;
        patient.HospNum.clear();
        patient.IdNum.clear();
        lblMessage->setText(QStringLiteral("Loading..."));
        // A failed search leaves no "Loading..." behind.
        struct Done {
            frmSearchRecievable* form;
            ~Done()
            {
                session::App().patient.PatientListPosition = 1;
                form->lblMessage->clear();
                form->MSHFlexList->viewport()->setUpdatesEnabled(true);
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
    lblRecNum->clear();
    MSHFlexList->setEnabled(true);
    // Only the cells change while the grid fills: holding their area back, not the whole grid's, spares
    // the window's background, the grid's frame and its scroll bars a repaint at the end.
    MSHFlexList->viewport()->setUpdatesEnabled(false);
    LayOutGrid();
    const bool inPatients = optPatientType[0]->isChecked();
    session::App().patient.CurrentPatient.PatientType = inPatients ? QStringLiteral("I") : QStringLiteral("O");
    const db::Recordset rows = data::ReceivablePatients(session::Db(), inPatients ? QStringLiteral("A") : QStringLiteral("O"),
                                                        txtSearch[0]->text(), txtSearch[1]->text(), txtSearch[2]->text());
    if (rows.IsEmpty()) {
        MSHFlexList->setEnabled(false);
    } else {
        modGlobals::ProgressSteps progress(*ProgressBar1, rows.RecordCount());
        ProgressBar1->show();
        MSHFlexList->setRowCount(rows.RecordCount());
        {
            const modGlobals::GridBatch changed(*MSHFlexList);
            int row = 0;
            for (db::Recordset rs = rows; !rs.Eof(); rs.MoveNext(), ++row) {
                for (int field = 0; field < Columns - 1 && field < rs.FieldCount(); ++field)
                    MSHFlexList->setItem(row, field + 1, new QTableWidgetItem(CellText(rs, field)));
                progress.Done(row + 1);
            }
        }
        MSHFlexList->setFocus();
        MSHFlexList->setCurrentCell(0, HospitalNumber);
        MSHFlexList_EnterCell();
    }
    MarkCashBasisPatients();
    MSHFlexList->viewport()->setUpdatesEnabled(true);
    ProgressBar1->hide();
}

void frmSearchRecievable::MarkCashBasisPatients()
{
    QWidget& cells = *MSHFlexList->viewport();
    const bool updates = cells.updatesEnabled();
    cells.setUpdatesEnabled(false);
    // One brush of each colour, shared by every row it paints.
    const QBrush plain(palette().color(QPalette::WindowText));
    const QBrush billed(kBilled);
    const QBrush cashBasis(kCashBasis);
    const QString patientType = session::App().patient.CurrentPatient.PatientType.trimmed();
    const modGlobals::GridBatch changed(*MSHFlexList);
    for (int row = 0; row < MSHFlexList->rowCount(); ++row) {
        if (!MSHFlexList->item(row, HospitalNumber))
            continue;
        const QBrush& colour = !TextMatrix(row + 1, BillingDate).trimmed().isEmpty() ? billed
                               : data::IsCashBasisAccount(session::Db(), TextMatrix(row + 1, AdmissionNumber).trimmed(), patientType)
                                   ? cashBasis
                                   : plain;
        // The row's other cells are painted in this cell's colour.
        MSHFlexList->item(row, HospitalNumber)->setForeground(colour);
    }
    cells.setUpdatesEnabled(updates);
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
    const int row = MSHFlexList->currentRow();
    if (row < 0 || !MSHFlexList->item(row, HospitalNumber))
        return;
    lblRecNum->setText(QString::number(row + 1) + QStringLiteral("  out of  ") + QString::number(MSHFlexList->rowCount()));
}

void frmSearchRecievable::MSHFlexList_DblClick()
{
    const int row = MSHFlexList->currentRow();
    if (row < 0 || !MSHFlexList->item(row, HospitalNumber))
        return;
    modGlobals::Trap([&] { PickRow(row + 1); });
}

void frmSearchRecievable::PickRow(int row)
{
    session::PatientValues& values = session::App().patient;
    session::CurrentPatientValues& patient = values.CurrentPatient;
    ReceivablePatientValues& account = Receivables().ReceivablePatient;
    account = {};
    account.HospNum = TextMatrix(row, HospitalNumber);
    account.IdNum = TextMatrix(row, AdmissionNumber);
    patient.ListRow = qint16(row);
    values.PatientListPosition = qint16(row);
    // A pick that goes no further hands nothing to Receivable Update.
    const auto refuse = [&](const QString& text) {
        ui::Notify(ui::Icon::Information, kNotification, text);
        account.HospNum.clear();
        account.IdNum.clear();
    };
    if (!modGlobals::IsForReceivableUpdate(account.IdNum)) {
        refuse(QStringLiteral("Record indicates that the Patient's Account was already been invoiced ! \n"
                              " Please contact Accounts Receivable Section."));
        return;
    }
    PersonFinder::clsPatientSearch& search = PatientComponent();
    const QString hospNum = account.HospNum.trimmed();
    if (search.ValidatePatient(hospNum)) {
        const PersonFinder::PersonRecord& person = search.PatientMaster;
        patient.PatientName =
            person.LastName.trimmed() + QStringLiteral(", ") + person.FirstName.trimmed() + QLatin1Char(' ') + person.MiddleName.trimmed();
        patient.AccountNumber = person.Account.AccountNumber;
        patient.Company = person.Account.Company;
        patient.Address = person.Address.CompleteAddress();
    }
    PersonFinder::AccountValue source;
    if (optPatientType[0]->isChecked()) {
        if (!search.ValidateAdmission(account.IdNum)) {
            refuse(QStringLiteral("No Records Found."));
            return;
        }
        const PersonFinder::AdmissionRecord& admission = search.Admission;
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
        patient.RoomClassID = QStringLiteral("A");
        patient.RoomID = QStringLiteral("OPD");
        patient.AdmissionDate = StayDateText(visit.AdmissionDate);
        patient.DischargeDate = StayDateText(visit.DischargeDate);
        source = visit.Account;
    }
    patient.AccountNumber = source.AccountNumber.trimmed().isEmpty() ? hospNum : source.AccountNumber.trimmed();
    account.Company = patient.AccountNumber.trimmed() == hospNum ? QStringLiteral("PERSONAL") : source.Company;
    // The ledger and the request status this pick enables print the picked account.
    patient.HospNum = account.HospNum;
    patient.IdNum = account.IdNum;
    SetPickMenus(true);
    accept();
}

QString frmSearchRecievable::TextMatrix(int row, int column) const
{
    const QTableWidgetItem* item = row >= 1 ? MSHFlexList->item(row - 1, column) : MSHFlexList->horizontalHeaderItem(column);
    return item ? item->text() : QString();
}

QColor frmSearchRecievable::RowColour(int row) const
{
    const QTableWidgetItem* item = MSHFlexList->item(row - 1, HospitalNumber);
    return item ? item->foreground().color() : QColor();
}

int frmSearchRecievable::Rows() const
{
    return MSHFlexList->rowCount() + 1;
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
