#include "operating_room/index/frmPatientIndexOR.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "components/classes/PhilHealthCF4.h"
#include "components/login/CurrentUser.h"
#include "components/personfinder/PersonFinder.h"
#include "operating_room/OperatingRoomData.h"
#include "operating_room/OperatingRoomGlobals.h"
#include "operating_room/index/PatientIndexRules.h"
#include "operating_room/record/frmChart.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Modal.h"
#include "platform/ui/SendKeys.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/lookups/OwnRecords.h"
#include "session/lookups/PatientLookups.h"
#include "session/reports/Reports.h"
#include "session/settings/clsParameters.h"
#include "session/shared/lists/GridBinding.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/shared/TextHelpers.h"

namespace operating_room {

namespace {

const QString kGuideline = QStringLiteral("Guideline: Enter hospital # or type in the name of the patient "
                                          "(Lastname, FirstName, MiddleName) then press enter to continue...");

}  // namespace

frmPatientIndexOR::frmPatientIndexOR()
{
    Design();
    connect(Command1, &QPushButton::clicked, this, &frmPatientIndexOR::Command1_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmPatientIndexOR::cmdRefresh_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmPatientIndexOR::cmdNew_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdAdmissionList, &QTableWidget::cellDoubleClicked, this, [this] { grdAdmissionList_DblClick(); });
    txtHospNum->installEventFilter(this);
    modGlobals::KeyPreview(*this, [this](QWidget& control, int& keyAscii) {
        // A button takes its keys as it always does.
        if (qobject_cast<QPushButton*>(&control))
            return;
        if (&control == txtHospNum) {
            txtHospNum_KeyPress(keyAscii);
            if (keyAscii == 0)
                return;
        }
        if (keyAscii == 13) {
            modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"));
            keyAscii = 0;
        } else if (keyAscii == '\'') {
            // The name box takes a name's apostrophe as registration stores it.
            keyAscii = &control == txtHospNum ? modGlobals::ApostropheAsBackquote(keyAscii) : 0;
        } else if (keyAscii == 27) {
            keyAscii = 0;
            reject();
        }
    });
}

frmPatientIndexOR& frmPatientIndexOR::Instance() { return session::FormInstance<frmPatientIndexOR>::Get(); }

bool frmPatientIndexOR::Loaded() { return session::FormInstance<frmPatientIndexOR>::Loaded(); }

void frmPatientIndexOR::Open(const session::StayValues& pick)
{
    frmPatientIndexOR& form = Instance();
    form.Form_Load();
    if (pick.ListRow > 0) {
        form.txtID->setText(pick.IdNum);
        form.txtHospNum->setText(pick.HospNum);
        bool cancel = true;
        form.txtHospNum_Validate(cancel);
    }
    // The records it opens are handed their own stays: the pick is left as the Patient List made it.
    ui::RunModal(form);
    if (Loaded())
        session::FormInstance<frmPatientIndexOR>::Unload();
}

void frmPatientIndexOR::Form_Load()
{
    tabAdmissions->setTabEnabled(1, false);
    tabAdmissions->setTabVisible(1, false);
    tabAdmissions->setCurrentIndex(0);
}

void frmPatientIndexOR::Form_Activate()
{
    if (NewProcedureOffered(session::Switches().ClinicalOperationWithNoPostCharge(), txtID->text()))
        cmdNew->show();
}

void frmPatientIndexOR::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the window through its key rules, which a button with the focus does not follow.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void frmPatientIndexOR::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmPatientIndexOR::txtHospNum_Validate(bool& cancel)
{
    LookUp(cancel);
    AdmissionCheck();
}

void frmPatientIndexOR::LookUp(bool& cancel)
{
    if (txtHospNum->text().isEmpty()) {
        cancel = true;
        return;
    }
    QString lastName, firstName, middleName;
    modGlobals::SplitNameParts(txtHospNum->text(), lastName, firstName, middleName);
    bool found = false;
    const bool ran = modGlobals::Trap([&] {
        if (!search_)
            search_ = session::NewPatientSearch();
        const std::shared_ptr<PersonFinder::clsPatientSearch>& search = search_;
        found = search->ValidatePatient(lastName, firstName, middleName);
        if (!found)
            return;
        modGlobals::RefreshServerDate();
        ShowPerson(IndexPerson(search->PatientMaster, session::App().session.ServerNow.date()));
        // No birth date, no age.
        if (!search->PatientMaster.BirthDate.isValid())
            txtAge->clear();
        lookedUp_ = txtHospNum->text();
        const PersonFinder::PersonRecord& person = search->PatientMaster;
        lookedUpName_ = person.LastName.trimmed() + QStringLiteral(", ") + person.FirstName.trimmed() + QLatin1Char(' ') +
                        person.MiddleName.trimmed();
        ShowList();
    });
    if (!ran || !found) {
        // The list shows nobody's operations rather than the last person's under another's details or
        // beside a number that finds nobody: a row opened then would take the typed text as the number.
        grdAdmissionList->setRowCount(0);
        grdAdmissionList->setEnabled(false);
    }
    if (!ran || !found)
        cancel = true;
}

void frmPatientIndexOR::ShowList()
{
    const bool clinical = session::Switches().ClinicalOperationWithNoPostCharge();
    grdAdmissionList->setRowCount(0);
    grdAdmissionList->setEnabled(false);
    const db::Recordset list = data::OperatingProcedures(session::Db(), txtHospNum->text(), clinical);
    grdAdmissionList->setEnabled(!list.IsEmpty());
    // The widths first: the binding widens a column too narrow for what it shows.
    const QList<int> twips = IndexColumnTwips(clinical);
    grdAdmissionList->setColumnCount(int(twips.size()));
    modGlobals::SetColumnWidthsInTwips(*grdAdmissionList, twips);
    modGlobals::BindGrid(*grdAdmissionList, list);
    for (int column = 0; column < twips.size(); ++column)
        grdAdmissionList->setColumnHidden(column, twips[column] == 0);
    if (grdAdmissionList->isEnabled())
        grdAdmissionList->setFocus();
}

void frmPatientIndexOR::AdmissionCheck()
{
    if (txtID->text().trimmed().isEmpty() && cmdNew->isHidden())
        return;
    QString active;
    if (!modGlobals::Trap([&] { active = modGlobals::GetActiveHospNum(txtID->text()); }))
        active.clear();
    if (!VisitBelongsToPerson(active, lookedUp_, txtHospNum->text())) {
        txtID->clear();
        cmdNew->hide();
    }
}

void frmPatientIndexOR::txtHospNum_KeyPress(int& keyAscii)
{
    keyAscii = modGlobals::UpperCaseKey(keyAscii);
    if (keyAscii != 13)
        return;
    // Enter looks the person up at once; the grid takes the focus when the person has operations.
    keyAscii = 0;
    bool cancel = false;
    txtHospNum_Validate(cancel);
}

void frmPatientIndexOR::Command1_Click()
{
    if (txtHospNum->isVisible() && txtHospNum->isEnabled())
        txtHospNum->setFocus();
    modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"));
}

void frmPatientIndexOR::cmdRefresh_Click()
{
    modGlobals::Trap([this] {
        if (search_)
            search_->PatientMaster.Refresh();
    });
    bool cancel = false;
    txtHospNum_Validate(cancel);
}

void frmPatientIndexOR::cmdNew_Click()
{
    OperatingRoom().CurrentOperatingNum = QStringLiteral("0");
    frmChart::Open(StayOf(txtID->text()));
    cmdRefresh_Click();
}

session::StayValues frmPatientIndexOR::StayOf(const QString& idNum) const
{
    session::StayValues stay;
    stay.IdNum = idNum;
    // The person the list was read for, whatever has been typed over the number since.
    stay.HospNum = lookedUp_;
    stay.PatientName = lookedUpName_;
    return stay;
}

bool frmPatientIndexOR::CF4RequirementsMet(const session::StayValues& stay)
{
    const QString& idNum = stay.IdNum;
    auto& app = session::App();
    // Without the session's CF4 entry (switched off at start-up) the check uses one made for it.
    Quorix_User::PhilHealthCF4 madeForTheCheck;
    Quorix_User::PhilHealthCF4& cf4 = app.components.CF4Entry ? *app.components.CF4Entry : madeForTheCheck;
    const QString employee = app.session.CurrentUser ? app.session.CurrentUser->EmployeeCode() : QString();
    cf4.IdNum = idNum;
    cf4.EmployeeCode = employee;
    if (cf4.ValidateRequirements())
        return true;
    cf4.IdNum = idNum;
    cf4.StationID = app.session.StationCode;
    // The name of the person whose operation it is, not of whoever the Patient List has picked.
    cf4.Title = CF4EntryTitle(stay.PatientName, idNum);
    cf4.ShowPrint = session::Switches().NursePrintCF4();
    cf4.HospitalName = app.site.HospitalName;
    cf4.HospitalAddress = app.site.HospitalAddress;
    cf4.ReportPath = modGlobals::ReportsFolder();
    cf4.EmployeeCode = employee;
    cf4.ShowEntry(this);
    return false;
}

void frmPatientIndexOR::grdAdmissionList_DblClick()
{
    const int row = grdAdmissionList->currentRow();
    if (!grdAdmissionList->isEnabled() || row < 0)
        return;
    bool opened = false;
    modGlobals::Trap([&] {
        const auto cell = [&](int column) { return modGlobals::CellText(*grdAdmissionList, row, column); };
        const session::StayValues stay = StayOf(cell(index::IdNum));
        OperatingRoom().CurrentOperatingNum = cell(index::OperatingNum);
        // Requirements unmet: the CF4 entry has opened instead, and the list stays as it is.
        if (session::Switches().ValidateCF4ORTech() && !CF4RequirementsMet(stay))
            return;
        frmChart& chart = frmChart::Instance();
        chart.ProcedureID = cell(index::ProcedureID);
        chart.ProcedureName = cell(index::ProcedureName);
        chart.RefNum = cell(index::RefNum);
        frmChart::Open(stay);
        opened = true;
    });
    if (!opened)
        return;
    bool cancel = false;
    txtHospNum_Validate(cancel);
}

bool frmPatientIndexOR::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtHospNum && event->type() == QEvent::FocusIn) {
        Label3->setText(kGuideline);
    } else if (watched == txtHospNum && event->type() == QEvent::FocusOut) {
        Label3->clear();
        // Leaving the number the last look-up put there looks nobody up again.
        if (patients::FocusMovedOnWithin(*this, *event, cmdClose) && txtHospNum->text() != lookedUp_) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    bool cancel = false;
                    txtHospNum_Validate(cancel);
                    if (cancel)
                        txtHospNum->setFocus();
                },
                Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace operating_room
