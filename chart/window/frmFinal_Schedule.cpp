// Tab 7, "Schedule Operation": the OR schedule request of the chart's stay, its look-ups and the list of
// requests; and the header's doctor box, which opens the stay's doctors.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "chart/bar/BarRules.h"
#include "chart/bar/ChartLinks.h"
#include "chart/window/frmFinal.h"
#include "chart/schedule/ScheduleEntry.h"
#include "chart/schedule/ScheduleData.h"
#include "chart/schedule/ScheduleRules.h"
#include "components/codes/CodeFinder.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Named.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/checks/RequestChecks.h"
#include "session/lookups/PatientLookups.h"
#include "session/settings/clsParameters.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "platform/ui/FormConstants.h"

namespace chart {

using ui::Named;

namespace {

using ui::kNotification;

// The box the tab's buttons show for a stay the operating room cleared, and the request's guard with it.
modGlobals::GuardWords ORClearedWords()
{
    return {ui::Icon::Information, kNotification, ClearanceRefusal(QStringLiteral("OR"))};
}

CodeFinder::clsCodeSearch& CodeSearch()
{
    return *session::App().components.CodeSearch;
}

// A code box (hidden, under its name) and its name box, side by side with the look-up button.
QHBoxLayout* LookUpRow(QLineEdit* code, QLineEdit* name, QPushButton* button)
{
    auto* row = new QHBoxLayout;
    code->setMaximumWidth(70);
    code->setReadOnly(true);
    row->addWidget(code);
    row->addWidget(name, 1);
    button->setMaximumWidth(32);
    row->addWidget(button);
    return row;
}

}  // namespace

void frmFinal::BuildScheduleTab(QWidget& page)
{
    auto* pageLayout = new QVBoxLayout(&page);
    fraSchedule = Named(new QGroupBox(QStringLiteral("Request for Operation Schedule"), &page), QStringLiteral("fraSchedule"));
    auto* grid = new QGridLayout(fraSchedule);
    dtpSchedule = Named(new QDateTimeEdit(fraSchedule), QStringLiteral("dtpSchedule(0)"));
    dtpSchedule->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpSchedule->setCalendarPopup(true);
    cboStartTime = Named(new QComboBox(fraSchedule), QStringLiteral("cboStartTime"));
    cboStartTime->setEditable(true);
    cboStartTime->addItems(StartTimeHours());
    for (int i = 0; i < 2; ++i) {
        txtOperation[std::size_t(i)] = Named(new QLineEdit(fraSchedule), QStringLiteral("txtOperation(%1)").arg(i));
        txtAnesthesiologist[std::size_t(i)] = Named(new QLineEdit(fraSchedule), QStringLiteral("txtAnesthesiologist(%1)").arg(i));
    }
    for (int i = 0; i < 8; ++i)
        txtSurgeon[std::size_t(i)] = Named(new QLineEdit(fraSchedule), QStringLiteral("txtSurgeon(%1)").arg(i));
    const auto button = [this](const QString& name) { return Named(new QPushButton(QStringLiteral("..."), fraSchedule), name); };
    cmdProcedure = button(QStringLiteral("cmdProcedure"));
    Command1 = button(QStringLiteral("Command1"));
    Command2 = button(QStringLiteral("Command2"));
    Command3 = button(QStringLiteral("Command3"));
    Command4 = button(QStringLiteral("Command4"));
    Command5 = button(QStringLiteral("Command5"));
    txtScheduleRemarks = Named(new QLineEdit(fraSchedule), QStringLiteral("txtScheduleRemarks"));
    chkClearance = Named(new QCheckBox(QStringLiteral("Clearance Details"), fraSchedule), QStringLiteral("chkClearance"));
    cmdSaveSchedule[0] = Named(new QPushButton(QStringLiteral("Save"), fraSchedule), QStringLiteral("cmdSaveSchedule(0)"));
    cmdSaveSchedule[3] = Named(new QPushButton(QStringLiteral("List of OR Schedule Requests"), &page), QStringLiteral("cmdSaveSchedule(3)"));

    int row = 0;
    const auto addRow = [&](const QString& caption, auto* content) {
        grid->addWidget(new QLabel(caption, fraSchedule), row, 0);
        if constexpr (std::is_base_of_v<QLayout, std::remove_pointer_t<decltype(content)>>)
            grid->addLayout(content, row, 1);
        else
            grid->addWidget(content, row, 1);
        ++row;
    };
    auto* when = new QHBoxLayout;
    when->addWidget(dtpSchedule);
    when->addWidget(new QLabel(QStringLiteral("Starting Time :"), fraSchedule));
    when->addWidget(cboStartTime);
    when->addStretch(1);
    addRow(QStringLiteral("Schedule Date:"), when);
    addRow(QStringLiteral("Procedure:"), LookUpRow(txtOperation[0], txtOperation[1], cmdProcedure));
    addRow(QStringLiteral("Surgeon"), LookUpRow(txtSurgeon[0], txtSurgeon[1], Command1));
    addRow(QStringLiteral("Co-Surgeon"), LookUpRow(txtSurgeon[2], txtSurgeon[3], Command3));
    addRow(QStringLiteral("Co-Surgeon"), LookUpRow(txtSurgeon[4], txtSurgeon[5], Command4));
    addRow(QStringLiteral("Co-Surgeon"), LookUpRow(txtSurgeon[6], txtSurgeon[7], Command5));
    addRow(QStringLiteral("Anesthesiologist"), LookUpRow(txtAnesthesiologist[0], txtAnesthesiologist[1], Command2));
    addRow(QStringLiteral("Remarks"), txtScheduleRemarks);
    auto* last = new QHBoxLayout;
    last->addWidget(chkClearance);
    last->addStretch(1);
    last->addWidget(cmdSaveSchedule[0]);
    grid->addLayout(last, row, 0, 1, 2);
    pageLayout->addWidget(fraSchedule);
    auto* listRow = new QHBoxLayout;
    listRow->addStretch(1);
    listRow->addWidget(cmdSaveSchedule[3]);
    pageLayout->addLayout(listRow);
    pageLayout->addStretch(1);

    connect(cmdSaveSchedule[0], &QPushButton::clicked, this, [this] { cmdSaveSchedule_Click(0); });
    connect(cmdSaveSchedule[3], &QPushButton::clicked, this, [this] { cmdSaveSchedule_Click(3); });
    connect(cmdProcedure, &QPushButton::clicked, this, [this] { cmdProcedure_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(chkClearance, &QCheckBox::toggled, this, [this](bool checked) { chkClearance_Click(checked); });

    ClearCodesWhenNamesEdited(txtOperation, txtSurgeon, txtAnesthesiologist);
    dtpSchedule->setDateTime(scheduleOffered_);
}

void frmFinal::cmdSaveSchedule_Click(int index)
{
    EnsureTabPage(kTabScheduleOperation);
    modGlobals::Trap([&] {
        if (modGlobals::IsDepartmentCleared(txtID->text(), QStringLiteral("OR"))) {
            const modGlobals::GuardWords words = ORClearedWords();
            ui::Notify(words.icon, words.title, words.text);
            return;
        }
        if (index == 3)
            OpenLinked(Links().ScheduleRequestStatus, QStringLiteral("List of OR Schedule Requests"));
        else if (index == 0)
            SaveScheduleRequest();
    });
}

void frmFinal::SaveScheduleRequest()
{
    ScheduleRequest request =
        RequestFromEntry(*dtpSchedule, *cboStartTime, txtOperation, txtSurgeon, txtAnesthesiologist, txtScheduleRemarks->text());
    request.idNum = txtID->text();
    request.hospNum = txtPno->text();
    request.patientName = txtPatient->text();
    request.station = session::App().session.StationCode;
    if (const std::optional<QString> refusal = ScheduleRequestRefusalNow(request)) {
        ui::Notify(ui::Icon::Critical, kNotification, *refusal);
        return;
    }
    const session::Signer signer =
        ConfirmRequestingUser(QStringLiteral("Selected charge(s) will not be saved. \r\nAre you sure you want to request schedule?"));
    if (!signer)
        return;
    request.validatedEmployee = signer.EmployeeCode;
    // The clearance marks of this stay only: a dialog last filled for another patient gives none.
    if (Links().ORClearanceOf)
        request.clearance = Links().ORClearanceOf(txtID->text());
    // A failure reaches the trap with every entry kept, so the nurse can send again; so does a stay changed at
    // another workstation since the button's checks, told in their words.
    try {
        data::SaveRequestORSchedule(ScheduleRequestGuard(request.idNum, ORClearedWords()), ScheduleRequestValues(request));
    } catch (const modGlobals::VisitRefused& refused) {
        refused.Show();
        return;
    }
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Request for schedule of operation saved."));
    ResetScheduleRequest();
}

void frmFinal::ResetScheduleRequest()
{
    EnsureTabPage(kTabScheduleOperation);
    const QDateTime now = session::App().session.ServerNow;
    const QDateTime proposed = ProposedStart(now);
    dtpSchedule->setMinimumDateTime(now);
    dtpSchedule->setDateTime(proposed);
    cboStartTime->setEditText(WholeHour(proposed));
    for (QLineEdit* box : txtOperation)
        box->clear();
    for (QLineEdit* box : txtSurgeon)
        box->clear();
    for (QLineEdit* box : txtAnesthesiologist)
        box->clear();
    txtScheduleRemarks->clear();
    chkClearance->setChecked(false);
}

void frmFinal::chkClearance_Click(bool checked)
{
    // Ticked: the clearance details of this stay; unticked (by the nurse or by the reset): they are forgotten.
    // Without the dialog plugged in there are no marks to forget.
    if (checked)
        OpenLinked(Links().ORClearanceDetails, QStringLiteral("CLEARANCE DETAILS"), txtID->text(), true);
    else if (Links().ORClearanceDetails)
        modGlobals::Trap([&] { Links().ORClearanceDetails(txtID->text(), false); });
}

void frmFinal::cmdProcedure_Click()
{
    EnsureTabPage(kTabScheduleOperation);
    modGlobals::Trap([this] {
        CodeFinder::clsCodeSearch& search = CodeSearch();
        search.OtherSectionID = QStringLiteral("OR");
        if (!search.SearchListing(txtOperation[1]->text(), CodeFinder::kOtherRevenues))
            return;
        txtOperation[0]->setText(search.OtherRevenueRecord.ResultCode);
        txtOperation[1]->setText(search.OtherRevenueRecord.OtherRevenue);
    });
}

// The look-up buttons Command1 to Command5, each filling a code box and its name box.
void frmFinal::LookUpDoctor(int button)
{
    EnsureTabPage(kTabScheduleOperation);
    const std::array<std::pair<QLineEdit*, QLineEdit*>, 5> boxes = {{{txtSurgeon[0], txtSurgeon[1]},
                                                                     {txtAnesthesiologist[0], txtAnesthesiologist[1]},
                                                                     {txtSurgeon[2], txtSurgeon[3]},
                                                                     {txtSurgeon[4], txtSurgeon[5]},
                                                                     {txtSurgeon[6], txtSurgeon[7]}}};
    const auto [code, name] = boxes[std::size_t(button - 1)];
    modGlobals::Trap([&] {
        CodeFinder::clsCodeSearch& search = CodeSearch();
        if (!search.SearchListing(name->text(), CodeFinder::kDoctors))
            return;
        code->setText(search.DoctorRecord.ResultCode);
        name->setText(search.DoctorRecord.LastName.trimmed() + QStringLiteral(", ") + search.DoctorRecord.FirstName.trimmed());
    });
}

void frmFinal::Command1_Click() { LookUpDoctor(1); }
void frmFinal::Command2_Click() { LookUpDoctor(2); }
void frmFinal::Command3_Click() { LookUpDoctor(3); }
void frmFinal::Command4_Click() { LookUpDoctor(4); }
void frmFinal::Command5_Click() { LookUpDoctor(5); }

void frmFinal::txtDoctor2_KeyDown(int /*keyCode*/)
{
    OpenLinked(Links().Doctors, QStringLiteral("Doctors"), false, txtID->text(), txtPatient->text());
}

}  // namespace chart
