#include "requests/hemodialysis/frmNotificationforHemodialysis.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>

#include "components/codes/CodeFinder.h"
#include "components/personfinder/PersonFinder.h"
#include "session/lookups/OwnRecords.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "requests/hemodialysis/HemodialysisData.h"
#include "requests/hemodialysis/HemodialysisRules.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/shared/database/StationLog.h"
#include "platform/ui/FormConstants.h"
#include "platform/ui/CodeFollowsName.h"

namespace requests {

namespace {

using ui::kNotification;

int Chosen(const auto& options)
{
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i]->isChecked())
            return int(i);
    return -1;
}

// The name a person record shows in the header: trimmed, with no birth date as empty.
void ShowPerson(std::array<QLabel*, 9>& data, const PersonFinder::PersonRecord& person)
{
    data[0]->setText(person.LastName.trimmed());
    data[1]->setText(person.FirstName.trimmed());
    data[2]->setText(person.MiddleName.trimmed());
    data[3]->setText(person.BirthDate.isValid() ? person.BirthDate.toString(QStringLiteral("MM/dd/yyyy")) : QString());
    data[5]->setText(person.Sex == QLatin1String("M") ? QStringLiteral("MALE") : QStringLiteral("FEMALE"));
}

}  // namespace

frmNotificationforHemodialysis::frmNotificationforHemodialysis(const session::StayValues& stay)
    : IdNum(stay.IdNum), HospNum(stay.HospNum), stay_(stay)
{
    CreateControls();
    // The dialyzer box takes no typing: Backspace shortens it and Enter lists what it begins.
    modGlobals::OnKeyPress(*txtDialyzer[0], [this](int& key) {
        if (key == 13) {
            key = 0;
            modGlobals::Trap([this] { LoadDialyzers(); });
        } else if (key != 8) {
            key = 0;
        }
    });
    modGlobals::OnKeyPress(*txtConsultant[0], [this](int& key) {
        if (key == 13)
            cmdConsultant_Click();
    });
    modGlobals::OnKeyPress(*txtResident[0], [this](int& key) {
        if (key == 13)
            cmdResident_Click();
    });
    connect(cmdOption[0], &QPushButton::clicked, this, [this] { cmdOption_Click(0); });
    connect(cmdOption[1], &QPushButton::clicked, this, [this] { cmdOption_Click(1); });
    connect(cmdList, &QPushButton::clicked, this, [this] { cmdList_Click(); });
    connect(cmdDialyzer, &QPushButton::clicked, this, [this] { cmdDialyzer_Click(); });
    connect(cmdConsultant, &QPushButton::clicked, this, [this] { cmdConsultant_Click(); });
    connect(cmdResident, &QPushButton::clicked, this, [this] { cmdResident_Click(); });
    connect(mshflexDialyzer, &QTableWidget::cellClicked, this, [this] { mshflexDialyzer_Click(); });
    connect(mshflexDialyzer, &QTableWidget::cellActivated, this, [this] { mshflexDialyzer_Click(); });
    connect(mshflexLsitHemodialysis, &QTableWidget::cellDoubleClicked, this, [this] { mshflexLsitHemodialysis_DblClick(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Picture6_LostFocus(now); });
    for (QLineEdit* box : txtDialyzer)
        box->installEventFilter(this);
    // The doctors' names are typed and looked up; a name typed over a looked-up one loses its code.
    ui::PairCodeWithName(*this, QStringLiteral("Consultant"), *txtConsultant[1], *txtConsultant[0]);
    ui::PairCodeWithName(*this, QStringLiteral("Nephro- fellow"), *txtResident[1], *txtResident[0]);
}

bool frmNotificationforHemodialysis::eventFilter(QObject* watched, QEvent* event)
{
    // A double click takes the whole dialyzer name, not the word under the pointer.
    if (event->type() == QEvent::MouseButtonDblClick)
        for (QLineEdit* box : txtDialyzer)
            if (watched == box) {
                box->selectAll();
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

void frmNotificationforHemodialysis::Open(const session::StayValues& stay)
{
    frmNotificationforHemodialysis window(stay);
    if (window.Form_Load())
        ui::RunModal(window);
}

bool frmNotificationforHemodialysis::InPatient() const
{
    return stay_.InPatientList;
}

bool frmNotificationforHemodialysis::Form_Load()
{
    return modGlobals::Trap([this] {
        modGlobals::RefreshServerDate();
        const QDateTime now = session::App().session.ServerNow;
        // An hour from now, which after 23:00 is tomorrow: the date moves with the time, or the proposal
        // would lie nearly a day in the past.
        const QDateTime proposed = now.addSecs(3600);
        dtpHemoDate->setMinimumDate(now.date());
        dtpHemoDate->setDate(proposed.date());
        dtpHemoTime->setTime(proposed.time());
        LoadHemoPatient(IdNum);
        resize(760, 8670 / 15);
        Get_AccessType();
    });
}

void frmNotificationforHemodialysis::Get_AccessType()
{
    cboAccessType->clear();
    for (const QString& type : data::HemoAccessTypes()) {
        cboAccessType->addItem(type);
        QApplication::processEvents();
    }
    cboAccessType->setCurrentIndex(-1);
}

void frmNotificationforHemodialysis::LoadHemoPatient(const QString& idNum)
{
    modGlobals::Trap([&] {
        if (!search_)
            search_ = session::NewPatientSearch();
        PersonFinder::clsPatientSearch& search = *search_;
        const bool inPatient = InPatient();
        if (inPatient) {
            if (search.ValidateAdmission(idNum.trimmed())) {
                ShowPerson(lblData, search.Admission.Patient);
                lblData[6]->setText(search.Admission.Room.Station.Code);
                lblData[7]->setText(search.Admission.Room.RoomID);
                txtDiagnosis->setText(search.Admission.History.AdmittingDiagnosis);
                lblData[4]->setText(search.Admission.Age);
            }
        } else {
            if (search.ValidatePatient(HospNum.trimmed()))
                ShowPerson(lblData, search.PatientMaster);
            if (!search.PatientClass.clsOutPatient.OpenOutPatient(IdNum, HospNum)) {
                ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("No records found."));
                return;
            }
            lblData[6]->setText(QStringLiteral("ER"));
            lblData[7]->setText(QStringLiteral("ER/OPD"));
            txtDiagnosis->clear();
            lblData[4]->setText(search.PatientClass.clsOutPatient.Patient.Age);
        }
        if (const std::optional<QString> patientClass = data::HemoPatientClass(idNum, inPatient))
            lblData[8]->setText(*patientClass == QLatin1String("P") ? QStringLiteral("P-ay Patient") : QStringLiteral("S-ervice Patient"));
    });
}

void frmNotificationforHemodialysis::LoadDialyzers()
{
    mshflexDialyzer->setUpdatesEnabled(false);
    mshflexDialyzer->setRowCount(0);
    const QList<QVariantList> rows = data::HemoDialyzers(txtDialyzer[0]->text()).Rows();
    for (const QVariantList& fields : rows) {
        const int row = mshflexDialyzer->rowCount();
        mshflexDialyzer->insertRow(row);
        mshflexDialyzer->setItem(row, 1, new QTableWidgetItem(db::Recordset::ToText(fields.value(0))));
        mshflexDialyzer->setItem(row, 2, new QTableWidgetItem(db::Recordset::ToText(fields.value(1))));
    }
    mshflexDialyzer->setUpdatesEnabled(true);
    if (rows.isEmpty()) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Please check build file of dialyzers."));
        Picture6->hide();
        return;
    }
    Picture6->show();
    mshflexDialyzer->setCurrentCell(0, 2);
    mshflexDialyzer->setFocus();
}

void frmNotificationforHemodialysis::cmdDialyzer_Click()
{
    if (!Picture6->isHidden()) {
        Picture6->hide();
        return;
    }
    modGlobals::Trap([this] { LoadDialyzers(); });
}

// The pick list goes once the nurse moves on to another control of the window; the dialyzer button is
// left to show or hide it itself.
void frmNotificationforHemodialysis::Picture6_LostFocus(QWidget* now)
{
    if (!now || Picture6->isHidden() || now->window() != this || Picture6->isAncestorOf(now) || now == Picture6 || now == cmdDialyzer)
        return;
    Picture6->hide();
}

void frmNotificationforHemodialysis::mshflexDialyzer_Click()
{
    const int row = mshflexDialyzer->currentRow();
    if (row < 0 || !mshflexDialyzer->item(row, 1))
        return;
    txtDialyzer[0]->setText(mshflexDialyzer->item(row, 2)->text());
    txtDialyzer[1]->setText(mshflexDialyzer->item(row, 1)->text());
    Picture6->hide();
}

void frmNotificationforHemodialysis::LookUpDoctor(std::array<QLineEdit*, 2>& boxes)
{
    modGlobals::Trap([&] {
        CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
        if (!search.SearchListing(boxes[0]->text(), CodeFinder::kDoctors))
            return;
        boxes[1]->setText(search.DoctorRecord.ResultCode);
        boxes[0]->setText(search.DoctorRecord.LastName.trimmed() + QStringLiteral(" ,") + search.DoctorRecord.FirstName.trimmed());
    });
}

void frmNotificationforHemodialysis::cmdConsultant_Click()
{
    LookUpDoctor(txtConsultant);
}

void frmNotificationforHemodialysis::cmdResident_Click()
{
    LookUpDoctor(txtResident);
}

void frmNotificationforHemodialysis::cmdOption_Click(int index)
{
    if (index == 1) {
        reject();
        return;
    }
    SendNotification();
}

bool frmNotificationforHemodialysis::CheckPendingHemoNotification(const QString& idNum)
{
    const std::optional<QString> sent = data::PendingHemoNotification(idNum);
    if (!sent)
        return false;
    ui::MsgBox(ui::Icon::Question, ui::Buttons::OkOnly, QStringLiteral("Confirmation"),
               QStringLiteral("A notification was previously sent to HEMODIALYSIS at ") + sent->trimmed() + QStringLiteral("  and it is Pending."));
    return true;
}

void frmNotificationforHemodialysis::SendNotification()
{
    HemoNotification notification;
    HemoEntries& e = notification.entries;
    e.transaction = Chosen(optTransaction);
    e.treatment = Chosen(optTreatment);
    e.priority = Chosen(optLevel);
    e.duration = cboDuration->currentText();
    e.accessType = cboAccessType->currentText();
    e.diagnosis = txtDiagnosis->text();
    e.dialyzate = cboDialyzate->currentText();
    e.protamineSulfate = txtPS->text();
    e.bfr = cboBFR->currentText();
    e.dfr = cboDFR->currentText();
    e.dialyzerName = txtDialyzer[0]->text();
    e.dialyzerCode = txtDialyzer[1]->text();
    e.heparin = cboHeparin->currentText();
    e.others = txtOthers->text();
    e.consultantCode = txtConsultant[1]->text();
    e.residentCode = txtResident[1]->text();

    // A pending check that cannot be made sends nothing: a second notification must never slip through.
    bool pending = true;
    if (!modGlobals::Trap([&] { pending = CheckPendingHemoNotification(IdNum); }) || pending)
        return;
    if (!ui::CodesLookedUp(*this))
        return;
    const QString missing = MissingHemoEntries(e);
    if (!missing.isEmpty()) {
        ui::Notify(ui::Icon::Information, kNotification, missing);
        return;
    }
    if (!modGlobals::SavedBoxesFit(data::HemoBoxes(e)))
        return;
    const QString validated = frmTransaction_UserValidation::Ask().EmployeeCode;
    if (validated.isEmpty())
        return;
    // An error keeps the window and its entries, so the nurse can send again.
    const bool sent = modGlobals::Trap([&] {
        modGlobals::RefreshServerDate();
        notification.hospNum = HospNum;
        notification.idNum = IdNum;
        notification.sent = session::App().session.ServerNow;
        notification.ward = lblData[6]->text();
        notification.room = lblData[7]->text();
        notification.classification = lblData[8]->text();
        notification.dialysis = QDateTime(dtpHemoDate->date(), dtpHemoTime->time());
        notification.inPatient = InPatient();
        notification.validatedEmployee = validated;
        data::SaveHemoNotification(HemoRequestValues(notification));
    });
    if (!sent)
        return;
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Notification for Hemodialysis saved."));
    accept();
}

void frmNotificationforHemodialysis::cmdList_Click()
{
    listShown_ = !listShown_;
    fraList->setVisible(listShown_);
    resize(width(), listShown_ ? 11200 / 15 : 8670 / 15);
    modGlobals::Trap([this] { LoadHemoRequests(); });
}

void frmNotificationforHemodialysis::LoadHemoRequests()
{
    QTableWidget& grid = *mshflexLsitHemodialysis;
    grid.clear();
    grid.setRowCount(0);
    grid.setColumnCount(11);
    const int widths[11] = {0, 1000, 1000, 2500, 2000, 2000, 1000, 1000, 1500, 1500, 1000};
    db::Recordset rs = data::HemoNotifications(session::App().session.StationCode);
    QStringList headers{QString()};
    for (int column = 0; column < rs.FieldCount() && column < 10; ++column)
        headers << rs.FieldName(column);
    grid.setHorizontalHeaderLabels(headers);
    for (int column = 0; column < 11; ++column)
        grid.setColumnWidth(column, widths[column] / 15);
    grid.setColumnHidden(0, true);
    const QList<QVariantList> rows = rs.Rows();
    for (const QVariantList& fields : rows) {
        const int row = grid.rowCount();
        grid.insertRow(row);
        for (int field = 0; field < fields.size() && field < 10; ++field)
            grid.setItem(row, field + 1, new QTableWidgetItem(db::Recordset::ToText(fields[field])));
    }
    grid.setEnabled(!rows.isEmpty());
}

void frmNotificationforHemodialysis::mshflexLsitHemodialysis_DblClick()
{
    QTableWidget& grid = *mshflexLsitHemodialysis;
    const int row = grid.currentRow();
    if (!grid.isEnabled() || row < 0 || !grid.item(row, 2))
        return;
    const QString key = grid.item(row, 2)->text().trimmed();
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                   QStringLiteral("Are you sure you want to revoke this request?")) != ui::Button::Yes)
        return;
    const QString validated = frmTransaction_UserValidation::Ask().EmployeeCode;
    if (validated.isEmpty())
        return;
    // The success is told only once the unit has taken the revocation.
    if (!modGlobals::Trap([&] { data::RevokeHemoNotification(key); }))
        return;
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Request Successfully Revoked."));
    modGlobals::WriteStationLog(key, QStringLiteral("Revoked Hemo Notification"), validated, session::App().session.StationCode);
    modGlobals::Trap([this] { LoadHemoRequests(); });
}

}  // namespace requests
