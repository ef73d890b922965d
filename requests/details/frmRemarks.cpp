#include "requests/details/frmRemarks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>

#include "components/codes/CodeFinder.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "requests/details/RemarksRules.h"
#include "requests/RequestData.h"
#include "requests/RequestGlobals.h"
#include "requests/RequestKeys.h"
#include "session/checks/ExamChecks.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"
#include "session/checks/CheckValues.h"
#include "platform/ui/EscapeKey.h"

namespace {

using frmRemarksForm = session::FormInstance<frmRemarks>;

constexpr int kDescriptionWidth = 267;  // the list's description column, 4000 twips

QString DateTimeText(const QDate& date, const QTime& time)
{
    return QLocale::c().toString(date, QStringLiteral("MM/dd/yyyy")) + u' ' +
           QLocale::c().toString(time, QStringLiteral("hh:mm:ss AP"));
}

}  // namespace

frmRemarks::frmRemarks()
{
    setObjectName(QStringLiteral("frmRemarks"));
    setWindowTitle(QStringLiteral("Other Request Details"));
    // Continue is the only button, and it checks what it hands on: the close box asks before the remarks and
    // reason typed are dropped, rather than leaving the nurse no way out but a complete entry.
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Other Request Details?"));
    CreateControls();
    LayOut();
    ConnectHandlers();
    requests::FilterRequestKeys(*this, {txtRemarks, txtReason, txtPhysiatrist});
}

frmRemarks& frmRemarks::Instance()
{
    return ::frmRemarksForm::Get();
}

bool frmRemarks::Show(const session::StayValues& stay, const QString& deptId, const QString& examId)
{
    frmRemarks& form = Instance();
    form.Stay = stay;
    form.DeptID = deptId;
    form.ExamID = examId;
    form.Form_Load();
    if (deptId.trimmed() != QLatin1String("LB")) {
        form.lblSpecimen[1]->setEnabled(false);
        form.cmdSpecimen->setEnabled(false);
    }
    form.Form_Activate();
    ui::RunModal(form);
    const bool continued = form.continued_;
    ::frmRemarksForm::Unload();
    return continued;
}

void frmRemarks::ShowControlsByRule()
{
    const session::ProgramState& app = session::App();
    const requests::RemarksContext context{DeptID.trimmed(), app.site.SiteCode, session::Switches().ShowSchedExamReq()};
    for (const requests::RemarksControlRule& rule : requests::RemarksControlRules())
        if (auto* control = findChild<QWidget*>(QString::fromLatin1(rule.control)))
            control->setVisible(requests::ShownAtOpening(rule, context));
}

void frmRemarks::Form_Load()
{
    session::ProgramState& app = session::App();
    requests::RequestDetails& details = requests::Requests().details;
    lblSpecimen[1]->setEnabled(true);
    cmdSpecimen->setEnabled(true);
    // Nothing of a previous exam's details reaches this one; the patient's status codes stand until changed.
    const QString scheduled = details.ScheduledTestDateTime;
    details = {};
    details.ScheduledTestDateTime = scheduled;
    details.TransplantCode = Stay.TransplantCode;
    details.DialysisCode = Stay.DialysisCode;
    session::Checks().SpecimenCode = QStringLiteral("0");

    mshflexSpecimen->clear();
    mshflexSpecimen->setRowCount(1);
    mshflexSpecimen->setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("List of Specimens")});
    mshflexSpecimen->setColumnHidden(0, true);
    Picture1->hide();
    cboDialysis->setEditText(Stay.DialysisLabel);
    cboTransplant->setEditText(Stay.TransplantLabel);
    Option1[0]->setChecked(true);
    ShowControlsByRule();

    const QString dept = DeptID.trimmed();
    if (dept == QLatin1String("LB")) {
        lblDept->setText(DeptID);
        lblLBExamID->setText(ExamID);
        modGlobals::Trap([&] {
            QString code;
            lblSpecimen[1]->setText(modGlobals::GetLabExamSpecimen(ExamID.trimmed(), code));
        });
        FillSpecimenList();
        modGlobals::Trap([&] { modGlobals::SetLabStatOption(ExamID, *Option1[0], *Option1[1]); });
    }
    if (dept == QLatin1String("PT")) {
        const QDate today = app.session.ServerNow.date();
        for (QDateEdit* picker : {dtpOrdered, dtpReffered}) {
            picker->setDateRange(app.session.ServerNow.addDays(-3).date(), today);
            picker->setDate(today);
        }
    }
    // The details are the chart's stay's, as its transplant and dialysis codes are.
    if (modGlobals::IsStatPresetAllowed(Stay.IdNum) && session::SiteSettings().ERClinicalDFSTAT) {
        Option1[1]->setChecked(true);
        txtRemarks->setPlainText(session::SiteSettings().ERAutoRemarks);
    }
    lblRemarks->setText(requests::RemarksLabelText(app.site.SiteCode));
    if (app.site.SiteCode == QLatin1String("BRLO")) {
        for (QWidget* control : {static_cast<QWidget*>(lblTransplant), static_cast<QWidget*>(cboTransplant),
                                 static_cast<QWidget*>(lblDialysis), static_cast<QWidget*>(cboDialysis)})
            control->setEnabled(true);
        Option1[0]->setChecked(true);
    }
    if (session::Switches().ShowSchedExamReq()) {
        QDateTime start = QLocale::c().toDateTime(details.ScheduledTestDateTime, QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
        if (details.ScheduledTestDateTime.isEmpty() || !start.isValid())
            start = app.session.ServerNow;
        dtpDateSched->setDate(start.date());
        dtpTimeSched->setTime(start.time());
    }
}

void frmRemarks::Form_Activate()
{
    if (DeptID.trimmed() == QLatin1String("LB"))
        FillSpecimenList();
}

void frmRemarks::Option1_Click(int index)
{
    if (index == 0)
        txtRemarks->clear();
    else
        txtRemarks->setPlainText(session::SiteSettings().ERAutoRemarks);
}

void frmRemarks::FillSpecimenList()
{
    modGlobals::Trap([&] {
        mshflexSpecimen->clearContents();
        mshflexSpecimen->setRowCount(1);
        mshflexSpecimen->setColumnWidth(1, kDescriptionWidth);
        if (!session::Checks().MultipleSpecimens) {
            Picture1->hide();
            return;
        }
        const QList<requests::data::Specimen> specimens = requests::data::LabExamSpecimens(ExamID);
        mshflexSpecimen->setRowCount(std::max<int>(1, specimens.size()));
        for (int row = 0; row < specimens.size(); ++row) {
            mshflexSpecimen->setItem(row, 0, new QTableWidgetItem(specimens[row].code));
            mshflexSpecimen->setItem(row, 1, new QTableWidgetItem(specimens[row].description));
        }
        Picture1->show();
    });
}

void frmRemarks::cmdSpecimen_Click()
{
    FillSpecimenList();
}

void frmRemarks::mshflexSpecimen_Click(int row)
{
    const auto text = [&](int column) {
        const QTableWidgetItem* item = mshflexSpecimen->item(row, column);
        return item ? item->text() : QString();
    };
    session::Checks().SpecimenCode = text(0);
    lblSpecimen[1]->setText(text(1));
    Picture1->hide();
    Command1->setFocus();
}

void frmRemarks::mousePressEvent(QMouseEvent* event)
{
    Picture1->hide();
    QDialog::mousePressEvent(event);
}

void frmRemarks::chkAMPickUp_Click()
{
    if (chkAMPickUp->isChecked()) {
        Option1[0]->setChecked(true);
        txtRemarks->setPlainText(QStringLiteral("In AM PICK UP"));
        Option1[1]->setEnabled(false);
        chkToInclude->hide();
        return;
    }
    txtRemarks->clear();
    Option1[1]->setEnabled(true);
    Option1[0]->setChecked(true);
    modGlobals::Trap([&] { modGlobals::SetLabStatOption(lblLBExamID->text().trimmed(), *Option1[0], *Option1[1]); });
    chkToInclude->show();
}

void frmRemarks::chkToInclude_Click()
{
    chkAMPickUp->setVisible(!chkToInclude->isChecked());
}

void frmRemarks::cmdPhysiatrist_Click()
{
    modGlobals::Trap([&] {
        CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
        if (!search.SearchListing(txtPhysiatrist->text().trimmed(), CodeFinder::kDoctors))
            return;
        physiatristCode_ = search.DoctorRecord.ResultCode;
        txtPhysiatrist->setText(requests::DoctorDisplayName(search.DoctorRecord));
    });
}

bool frmRemarks::txtPhysiatrist_Validate()
{
    bool found = false;
    const bool asked = modGlobals::Trap([&] {
        CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
        found = search.SearchListing(physiatristCode_, CodeFinder::kDoctors);
        if (found) {
            physiatristCode_ = search.DoctorRecord.ResultCode;
            txtPhysiatrist->setText(requests::DoctorDisplayName(search.DoctorRecord));
        }
    });
    if (asked && !found)
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Doctor code does not exist."));
    return found;
}

bool frmRemarks::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtPhysiatrist && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a move to another control of this window leaves the box; a message box does not.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason) &&
            !txtPhysiatrist_Validate())
            QMetaObject::invokeMethod(txtPhysiatrist, [box = txtPhysiatrist] { box->setFocus(); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void frmRemarks::Command1_Click()
{
    // Every check comes before any result is written, so a refusal leaves the window as it was.
    session::ProgramState& app = session::App();
    const QString dept = DeptID.trimmed();
    if (requests::ReasonRequired(dept, app.site.SiteCode, session::SiteSettings().blnRequireRadioReason) &&
        txtReason->toPlainText().trimmed().isEmpty()) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"), QStringLiteral("Please enter reason of procedure."));
        txtReason->setFocus();
        return;
    }
    if (dept == QLatin1String("LB") && (session::Checks().SpecimenCode.isEmpty() || lblSpecimen[1]->text().isEmpty())) {
        ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"), QStringLiteral("Please select specimen."));
        cmdSpecimen_Click();
        return;
    }
    if (!modGlobals::SavedBoxesFit(requests::RequestDetailBoxes(txtRemarks->toPlainText(), txtReason->toPlainText())))
        return;
    const bool scheduledRequests = session::Switches().ShowSchedExamReq();
    const QDateTime scheduled(dtpDateSched->date(), dtpTimeSched->time());
    if (scheduledRequests && scheduled < app.session.ServerNow) {
        ui::Notify(ui::Icon::Warning, QApplication::applicationName(),
                   QStringLiteral("Invalid date or time. Must not be earlier than the current date or time."));
        return;
    }

    requests::RequestDetails& details = requests::Requests().details;
    details.UsePortableMachine = chkPortable->isChecked();
    details.RequestIsStat = Option1[1]->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    details.RequestRemarks = txtRemarks->toPlainText();
    details.RequestReason = txtReason->toPlainText();
    details.TransplantCode = requests::TransplantCodeOf(cboTransplant->currentText(), details.TransplantCode);
    details.DialysisCode = requests::DialysisCodeOf(cboDialysis->currentText(), details.DialysisCode);
    details.AMPickUp = chkAMPickUp->isChecked();
    details.IncludePreviousSample = chkToInclude->isChecked();
    if (scheduledRequests)
        details.ScheduledTestDateTime = DateTimeText(scheduled.date(), scheduled.time());
    ExamID.clear();
    DeptID.clear();
    continued_ = true;
    accept();
}
