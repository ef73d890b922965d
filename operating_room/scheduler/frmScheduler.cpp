#include "operating_room/scheduler/frmScheduler.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <stdexcept>

#include "chart/schedule/ScheduleEntry.h"
#include "chart/schedule/ScheduleData.h"
#include "chart/schedule/ScheduleRules.h"
#include "components/codes/CodeFinder.h"
#include "operating_room/record/ChartLookups.h"
#include "operating_room/record/KeyRules.h"
#include "operating_room/requests/frmScheduleRequestStatus.h"
#include "operating_room/scheduler/SchedulerHeader.h"
#include "operating_room/scheduler/frmOthers.h"
#include "patients/list/PatientPick.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SendKeys.h"
#include "platform/ui/controls/DayView.h"
#include "session/checks/RequestChecks.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/lookups/OwnRecords.h"
#include "session/settings/clsParameters.h"
#include "session/shared/MdiHost.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "platform/ui/FormConstants.h"

ER_PICK_OPENER(ORSchedule)

namespace operating_room {

namespace {

using ui::kNotification;
constexpr int kEnter = 13;

CodeFinder::clsCodeSearch& SchedulerCodeSearch()
{
    auto& search = session::App().components.CodeSearch;
    if (!search)
        throw std::runtime_error("The code search component is not available.");
    return *search;
}

bool FreeTyping()
{
    return session::Switches().ORScheduleProcedureFreeTyping();
}

// The box the window's buttons show for a visit the operating room cleared, and the request's guard with it.
modGlobals::GuardWords ORClearedWords()
{
    return {ui::Icon::Information, kNotification,
            QStringLiteral("Patient was already cleared by (Operating Room Department). If you have requests to make, please notify the "
                           "Billing staff immediately for further instructions.")};
}

}  // namespace

frmScheduler::frmScheduler()
{
    Design();
    ConnectHandlers();
    Form_Load();
}

frmScheduler& frmScheduler::Instance() { return session::FormInstance<frmScheduler>::Get(); }

bool frmScheduler::Loaded() { return session::FormInstance<frmScheduler>::Loaded(); }

void frmScheduler::Open(const session::StayValues& stay)
{
    const bool wasOpen = Loaded();
    frmScheduler& form = Instance();
    // The header and the request always go to the same visit: another visit starts the window afresh.
    const bool another = form.txtID->text().trimmed().compare(stay.IdNum.trimmed(), Qt::CaseInsensitive) != 0;
    if (wasOpen && another) {
        // Entries typed for the visit shown are not dropped without a question, as in Post Charges.
        if (form.HasTypedEntries() &&
            ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                       QStringLiteral("Entered data will be cleared. Do you want to continue?")) != ui::Button::Yes) {
            session::ShowMdiChild(&form);
            return;
        }
        // The clearance box was ticked for the visit shown so far: unticked now, while the window still names
        // that visit, it forgets that visit's marks and never those the new visit was given in its chart.
        form.chkClearance->setChecked(false);
        form.activated_ = false;
    }
    if (!wasOpen || another)
        form.stay_ = stay;
    form.txtPno->setText(stay.HospNum);
    form.txtID->setText(stay.IdNum);
    session::ShowMdiChild(&form);
    form.Form_Activate();
}

void frmScheduler::ConnectHandlers()
{
    connect(cmdProcedure, &QPushButton::clicked, this, [this] { cmdProcedure_Click(); });
    for (int button = 1; button <= 4; ++button)
        connect(cmdSurgeon[std::size_t(button - 1)], &QPushButton::clicked, this, [this, button] { cmdSurgeon_Click(button); });
    connect(cmdAnes, &QPushButton::clicked, this, [this] { cmdAnes_Click(); });
    connect(chkClearance, &QCheckBox::toggled, this, [this](bool checked) { chkClearance_Click(checked); });
    for (int index : {0, 2, 3})
        connect(cmdSaveSchedule[std::size_t(index)], &QPushButton::clicked, this, [this, index] { cmdSaveSchedule_Click(index); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(Schedule1, &ui::DayView::ItemEvent, this, [this](int number) { Schedule1_ItemEvent(number); });

    chart::ClearCodesWhenNamesEdited(txtOperation, txtSurgeon, txtAnesthesiologist);
    modGlobals::OnKeyPress(*txtOperation[1], [this](int& keyAscii) {
        if (keyAscii == kEnter && !FreeTyping()) {
            keyAscii = 0;
            modGlobals::Trap([this] { LookUpProcedure(); });
        }
    });
    for (std::size_t pair = 0; pair < 4; ++pair) {
        QLineEdit* code = txtSurgeon[2 * pair];
        QLineEdit* name = txtSurgeon[2 * pair + 1];
        modGlobals::OnKeyPress(*name, [this, code, name](int& keyAscii) { NameBox_KeyPress(code, name, keyAscii); });
    }
    modGlobals::OnKeyPress(*txtAnesthesiologist[1], [this](int& keyAscii) {
        NameBox_KeyPress(txtAnesthesiologist[0], txtAnesthesiologist[1], keyAscii);
    });
    modGlobals::OnKeyPress(*txtAnesthesiologist[0], [](int& keyAscii) {
        if (keyAscii != kEnter)
            UpperCaseTyped(keyAscii);
    });
}

void frmScheduler::Form_Load()
{
    cmdProcedure->setVisible(!FreeTyping());
}

void frmScheduler::Form_Activate()
{
    if (activated_)
        return;
    activated_ = true;
    LoadSchedulerPatientHeader();
    ResetScheduleEntry();
}

void frmScheduler::ClearHeader()
{
    for (QLineEdit* box : {txtPatient, txtRoom, txtSex, txtStatus, txtDob, txtAge, txtDateAdmitted, txtDateDischarged, txtDoctor,
                           txtDiagnosis, txtBloodType, txtHt, txtWt, txtAdiet, txtAccount})
        box->clear();
    lblPhilhealth[1]->setText(QStringLiteral(" "));
}

void frmScheduler::LoadSchedulerPatientHeader()
{
    // A visit opened after another one never shows what was read for the one before.
    ClearHeader();
    modGlobals::Trap([this] {
        if (!search_)
            search_ = session::NewPatientSearch();
        scheduler::HeaderBoxes boxes;
        scheduler::LoadSchedulerPatientHeader(*search_, txtID->text(), txtPno->text(), boxes, stay_);
        const std::pair<QLineEdit*, const QString*> shown[] = {
            {txtPatient, &boxes.txtPatient},       {txtSex, &boxes.txtSex},         {txtStatus, &boxes.txtStatus},
            {txtDob, &boxes.txtDob},               {txtAge, &boxes.txtAge},         {txtRoom, &boxes.txtRoom},
            {txtDateAdmitted, &boxes.txtDateAdmitted}, {txtDateDischarged, &boxes.txtDateDischarged},
            {txtDoctor, &boxes.txtDoctor},         {txtDiagnosis, &boxes.txtDiagnosis}, {txtBloodType, &boxes.txtBloodType},
            {txtHt, &boxes.txtHt},                 {txtWt, &boxes.txtWt},           {txtAccount, &boxes.txtAccount}};
        for (const auto& [box, text] : shown)
            box->setText(*text);
        lblPhilhealth[1]->setText(boxes.lblPhilhealth1);
    });
}

bool frmScheduler::HasTypedEntries() const
{
    const auto typed = [](const auto& boxes) {
        return std::any_of(boxes.begin(), boxes.end(), [](const QLineEdit* box) { return !box->text().trimmed().isEmpty(); });
    };
    if (typed(txtOperation) || typed(txtSurgeon) || typed(txtAnesthesiologist))
        return true;
    return !txtScheduleRemarks->toPlainText().trimmed().isEmpty();
}

void frmScheduler::ResetScheduleEntry()
{
    modGlobals::Trap([this] {
        modGlobals::RefreshServerDate();
        const QDateTime now = session::App().session.ServerNow;
        const QDateTime proposed = chart::ProposedStart(now);
        dtpSchedule->setDateTimeRange(now, now.addDays(6));
        dtpSchedule->setDateTime(proposed);
        cboStartTime->setEditText(chart::WholeHour(proposed));
        LoadORRoomsAndDaySettings();
        MonthView1->setSelectedDate(now.date());
        LoadDaySchedule();
        for (QLineEdit* box : txtOperation)
            box->clear();
        for (QLineEdit* box : txtSurgeon)
            box->clear();
        for (QLineEdit* box : txtAnesthesiologist)
            box->clear();
        txtScheduleRemarks->clear();
        chkClearance->setChecked(false);
    });
}

bool frmScheduler::LookUpProcedure()
{
    CodeFinder::clsCodeSearch& search = SchedulerCodeSearch();
    search.SearchMode = true;
    search.OtherSectionID = QStringLiteral("OR");
    if (!search.SearchListing(txtOperation[1]->text(), CodeFinder::kOtherRevenues))
        return false;
    txtOperation[0]->setText(search.OtherRevenueRecord.ResultCode);
    txtOperation[1]->setText(search.OtherRevenueRecord.OtherRevenue);
    return true;
}

bool frmScheduler::LookUpDoctor(QLineEdit* code, QLineEdit* name)
{
    CodeFinder::clsCodeSearch& search = SchedulerCodeSearch();
    search.SearchMode = true;
    if (!search.SearchListing(name->text(), CodeFinder::kDoctors))
        return false;
    code->setText(search.DoctorRecord.ResultCode);
    name->setText(DoctorLabel(search.DoctorRecord.LastName, search.DoctorRecord.FirstName));
    return true;
}

void frmScheduler::NameBox_KeyPress(QLineEdit* code, QLineEdit* name, int& keyAscii)
{
    if (keyAscii != kEnter) {
        UpperCaseTyped(keyAscii);
        return;
    }
    modGlobals::Trap([&] {
        if (!LookUpDoctor(code, name))
            return;
        keyAscii = 0;
        modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"));
    });
}

void frmScheduler::cmdProcedure_Click()
{
    modGlobals::Trap([this] { LookUpProcedure(); });
}

void frmScheduler::cmdSurgeon_Click(int button)
{
    const std::size_t pair = std::size_t(button - 1);
    modGlobals::Trap([&] { LookUpDoctor(txtSurgeon[2 * pair], txtSurgeon[2 * pair + 1]); });
}

void frmScheduler::cmdAnes_Click()
{
    modGlobals::Trap([this] { LookUpDoctor(txtAnesthesiologist[0], txtAnesthesiologist[1]); });
}

void frmScheduler::chkClearance_Click(bool checked)
{
    modGlobals::Trap([&] { ClearanceDetails(txtID->text(), checked); });
}

void frmScheduler::cmdSaveSchedule_Click(int index)
{
    modGlobals::Trap([&] {
        if (modGlobals::IsDepartmentCleared(txtID->text(), QStringLiteral("OR"))) {
            const modGlobals::GuardWords words = ORClearedWords();
            ui::Notify(words.icon, words.title, words.text);
            return;
        }
        if (index == 3)
            frmScheduleRequestStatus::Open();
        else if (index == 2)
            pictSchedule->hide();
        else if (index == 0)
            SaveSchedule();
    });
}

void frmScheduler::SaveSchedule()
{
    chart::ScheduleRequest request = chart::RequestFromEntry(*dtpSchedule, *cboStartTime, txtOperation, txtSurgeon, txtAnesthesiologist,
                                                             txtScheduleRemarks->toPlainText());
    request.idNum = txtID->text();
    request.hospNum = txtPno->text();
    request.patientName = txtPatient->text();
    request.station = session::App().session.StationCode;
    if (const std::optional<QString> refusal = chart::ScheduleRequestRefusalNow(request)) {
        ui::Notify(ui::Icon::Critical, kNotification, *refusal);
        return;
    }
    const session::Signer signer = SignedInOrGivenUp(
        ui::Icon::Question, QStringLiteral("Confirmation"),
        QStringLiteral("Selected charge(s) will not be saved! \r\nAre you sure you want to request schedule?"));
    if (!signer)
        return;
    request.validatedEmployee = signer.EmployeeCode;
    // The marks accepted for this visit, or none: never those left for another stay.
    request.clearance = ClearanceOf(txtID->text());
    // A failure reaches the trap with every entry kept, so the nurse can send again; so does a stay changed at
    // another workstation since the button's checks, told in their words.
    try {
        chart::data::SaveRequestORSchedule(chart::ScheduleRequestGuard(request.idNum, ORClearedWords()), chart::ScheduleRequestValues(request));
    } catch (const modGlobals::VisitRefused& refused) {
        refused.Show();
        return;
    }
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Request for schedule of operation saved."));
    ResetScheduleEntry();
}

void frmScheduler::cmdClose_Click()
{
    close();
}

void mnuORSchedule_Click()
{
    modGlobals::Trap([] {
        // The Patient List's pick, as the row click made it: its numbers are those of the row picked.
        const session::StayValues stay = patients::PickedStay(session::openers::ORSchedule::Key());
        if (stay.IdNum.isEmpty() || stay.HospNum.isEmpty())
            return;
        frmScheduler::Open(stay);
    });
}

}  // namespace operating_room
