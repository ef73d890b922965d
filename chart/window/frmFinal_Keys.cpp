// The chart's function keys and the statement of account of F11, with the component factory the
// statement component is made through.
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>

#include "chart/bar/BarRules.h"
#include "chart/window/frmFinal.h"
#include "components/ComponentFactory.h"
#include "components/login/CurrentUser.h"
#include "components/codes/DiseaseCodes.h"
#include "components/personfinder/PersonFinder.h"
#include "components/visits/StatementKit.h"
#include "patients/list/frmSearch.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/reports/Reports.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/access/UserRights.h"
#include "platform/ui/FormConstants.h"

namespace chart {

namespace {

using ui::kNotification;

// Makes the component registered under the ProgID; when the workstation lacks it, says so and answers
// nullptr, and the caller gives up that one action.
template <class T>
std::shared_ptr<T> CreateComponent(const QString& progId)
{
    std::shared_ptr<T> made = components::CreateObjectAs<T>(progId);
    if (!made)
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Cannot create object ") + progId + QStringLiteral(". Register this DLL."));
    return made;
}

// A date or time of a header box in the statement's form; empty when the box holds none.
QString BoxDate(const QString& text, const QString& format)
{
    for (const QString& read : {QStringLiteral("MM/dd/yyyy hh:mm:ss AP"), QStringLiteral("MM/dd/yyyy hh:mm AP"), QStringLiteral("MM/dd/yyyy")}) {
        const QDateTime value = QDateTime::fromString(text.trimmed(), read);
        if (value.isValid())
            return value.toString(format);
    }
    return {};
}

const QString kDay = QStringLiteral("MM/dd/yyyy");
const QString kTime = QStringLiteral("hh:mm:ss AP");

}  // namespace

void frmFinal::ConnectBarKeysAndSchedule()
{
    for (int key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F9, Qt::Key_F10, Qt::Key_F11}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, key] { Form_KeyDown(key); });
    }
    connect(cmdDischargeMedication, &QPushButton::clicked, this, [this] { cmdDischargeMedication_Click(); });
    connect(cmdViewSOP, &QPushButton::clicked, this, [this] { cmdViewSOP_Click(); });
    connect(mshflexReports, &QTableWidget::cellDoubleClicked, this, [this] { mshflexReports_DblClick(); });
}

bool frmFinal::Form_KeyDown(int keyCode, Qt::KeyboardModifiers /*shift*/)
{
    const bool inPatients = inPatientMode_;
    const bool viewOnly = session::Switches().InpatientViewOnly() && inPatients;
    switch (keyCode) {
    case Qt::Key_F5:
        Timer1->start();
        return true;
    case Qt::Key_F6:
    case Qt::Key_F7:
        modGlobals::Trap([&] {
            if (viewOnly) {
                ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Sorry, requesting or charging for inpatients is disabled."));
                return;
            }
            if (!modGlobals::HasUserRight(QStringLiteral("1"), QString())) {
                ui::Notify(ui::Icon::Information, kNotification,
                           keyCode == Qt::Key_F6 ? QStringLiteral("Sorry, you don't have access right to Request Medicines.")
                                                 : QStringLiteral("Sorry, you don't have access right to request from Central Supplies."));
                return;
            }
            if (keyCode == Qt::Key_F6)
                OpenPharmacyRequestEntry();
            else
                CSR();
        });
        return true;
    case Qt::Key_F9:
        modGlobals::Trap([&] {
            if (viewOnly || (session::SiteSettings().ERHideClearanceIn && inPatients)) {
                ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Sorry, this feature is disabled."));
                return;
            }
            // An out-patient's discharge order follows the switch, as button 6 does.
            if (!inPatientMode_ && !session::Switches().EnableDischargeOrderOPD())
                return;
            RunBarButton(6);
        });
        return true;
    case Qt::Key_F10:
        modGlobals::Trap([] {
            if (auto& icd = session::App().components.ICDSearch)
                icd->ValidateICDCode();
        });
        return true;
    case Qt::Key_F11:
        modGlobals::Trap([this] { ShowStatementOfAccount(); });
        return true;
    default:
        return false;
    }
}

void frmFinal::ShowStatementOfAccount()
{
    if (!modGlobals::HasUserRight(QStringLiteral("19"), QString())) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Sorry, you don't have access right to View Statement Of Account."));
        return;
    }
    session::ProgramState& app = session::App();
    if (app.site.SiteCode == QLatin1String("BRLO")) {
        ShowStatementComponent();
        return;
    }
    if (session::SiteSettings().ERDisableSOAOnPending && PersonFinder::IsVisitNumber(txtID->text())) {
        Get_CanPenProc();
        if (HasPendingRequests()) {
            ui::Notify(ui::Icon::Information, kNotification,
                       QStringLiteral("Sorry, you can't view/print the patient's SOA at this time. There are still pending requests. \r\n\r\n"
                                      "Please notify concerned departments."));
            return;
        }
    }
    // The statement is this stay's: the patient component is loaded with it, whatever it held before.
    PersonFinder::clsPatientSearch& search = PatientRecords();
    const QString idNum = txtID->text();
    const bool visit = idNum.trimmed().endsWith(QLatin1Char('B'));
    QDateTime billing;
    QString accountNumber;
    QString company;
    if (visit) {
        search.PatientClass.clsOutPatient.OpenOutPatient(idNum.trimmed(), txtPno->text().trimmed());
        billing = search.PatientClass.clsOutPatient.BillingDate;
        accountNumber = search.PatientClass.clsOutPatient.Account.AccountNumber;
        company = search.PatientClass.clsOutPatient.Account.Company;
    } else {
        search.ValidateAdmission(idNum.trimmed());
        billing = search.Admission.BillingDate;
        accountNumber = search.Admission.Account.AccountNumber;
        company = search.Admission.Account.Company;
    }
    search.ValidatePatient(txtPno->text().trimmed());
    // No billing date (the zero date) prints as empty.
    const bool billed = billing.isValid();
    const QVariantList values{
        txtID->text(),
        app.site.HospitalAddress,
        txtPatient->text(),
        search.PatientMaster.Address.CompleteAddress().trimmed(),
        accountNumber.trimmed(),
        txtPno->text().trimmed() == accountNumber.trimmed() ? QStringLiteral("PERSONAL") : company.trimmed(),
        txtPno->text(),
        BoxDate(txtDateAdmitted->text(), kDay),
        BoxDate(txtDateDischarged->text(), kDay),
        txtRoom->text(),
        stay_.RoomRate,
        BoxDate(txtDateAdmitted->text(), kTime),
        BoxDate(txtDateDischarged->text(), kTime),
        billed ? billing.toString(kDay) : QString(),
        billed ? billing.toString(kTime) : QString(),
        app.session.CurrentUser->EmployeeName(),
        txtDoctor2->text(),
        txtAge->text(),
    };
    modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(QStringLiteral("StatementOfAccountPatientsLedgerByDepartment.RPT")), values);
    modGlobals::OpenCrystalSubreport(QStringLiteral("HospitalBill"), {txtID->text()});
    modGlobals::OpenCrystalSubreport(QStringLiteral("MedicalFee"), {txtID->text()});
    modGlobals::ShowReportViewer(false, QStringLiteral("Statement Of Accounts"), false, false, 125);
}

void frmFinal::ShowStatementComponent()
{
    const auto connection = CreateComponent<StatementKit::clsOpenConnection>(QStringLiteral("StatementKit.clsOpenConnection"));
    if (!connection)
        return;
    const auto statement = CreateComponent<StatementKit::clsSOA>(QStringLiteral("StatementKit.clsSOA"));
    if (!statement)
        return;
    const Quorix_User::clsCurrentuser& user = *session::App().session.CurrentUser;
    // The session's own connection, so that no password leaves the login component.
    if (!connection->EstablishedConnection(user.ServerName(), user.Database(), &session::Db())) {
        ui::Notify(ui::Icon::Critical, kNotification, QStringLiteral("Unable to initialize SOA.Dll"));
        return;
    }
    statement->AdmissionNumber = txtID->text();
    statement->HospitalNumber = txtPno->text();
    statement->UserID = user.EmployeeCode();
    statement->UserName = user.EmployeeName();
    statement->ShowSOA(txtID->text());
}

}  // namespace chart
