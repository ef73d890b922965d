#include "nursing/vitals/VitalSignsTab.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "chart/window/frmFinal.h"
#include "components/login/CurrentUser.h"
#include "nursing/shared/ListGrid.h"
#include "nursing/shared/NursingTexts.h"
#include "platform/db/Dates.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SendKeys.h"
#include "platform/ui/TypedSinceLoad.h"
#include "platform/ui/controls/ctrlVSDateAndTime.h"
#include "session/reports/Reports.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/shared/database/VisitGuard.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"

namespace nursing::vitals {

namespace {

session::ProgramState& VitalsApp()
{
    return session::App();
}

// The list's widths in twips; the blank-headed columns are hidden in effect.
const QList<int> kVitalWidths = {1, 1901, 801, 601, 526, 451, 451, 1701, 1, 1, 1, 1, 1901, 0};
constexpr int kTransNumColumn = 13;
constexpr int kTakenColumn = 1;
constexpr int kEncoderColumn = 7;

// The list's columns: the list's fields behind a blank one; the record's number only while records may
// be edited and deleted.
QList<session::RecordListModel::Column> ListColumns(bool withNumber)
{
    return {{QString(), QString()},
            {"Date / Time", "Date / Time", &ListDateTime},
            {"BP", "BLOOD PRESSURE"},
            {"Temp.", "Temperature"},
            {"R.R", "RESPIRATORY RATE"},
            {"P.R", "Pulse RATE"},
            {"O.S.", "Oxygen Saturation"},
            {"Encoder", "Encoder"},
            {QString(), "ItemID"},
            {QString(), "Protocol"},
            {QString(), "Remarks"},
            {QString(), "Remarks2"},
            {"ScheduleTime", "ScheduleTime", &ListDateTime},
            {"Transaction Number", withNumber ? QStringLiteral("TransNum") : QString()}};
}

void Tell(const QString& text)
{
    ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"), text);
}

}  // namespace

VitalSignsTab::VitalSignsTab(chart::frmFinal& chart) : chart_(chart)
{
    setObjectName(QStringLiteral("VitalSignsTab"));
    CreateControls();
    ConnectControls();
    SetUpGrid();
    // As the chart opens: an admission's readings may be saved unless its chart is view-only; a visit's
    // Save waits for a passing Enter in pulse rate or oxygen saturation.
    cmdSaveVitalSign->setEnabled(chart_.InPatientMode() && !chart_.ViewOnly());
    const bool editDelete = session::SiteSettings().AllowEditDeleteVitalSigns;
    cmdEditVitalSigns->setVisible(editDelete);
    cmdDeleteVitalSign->setVisible(editDelete);
}

bool VitalSignsTab::InEditMode() const
{
    return !cmdCancelEditVitalSigns->isHidden();
}

QLineEdit* VitalSignsTab::Box(VitalBox box) const
{
    switch (box) {
    case VitalBox::Systolic:
        return txtBloodPressure[0];
    case VitalBox::Diastolic:
        return txtBloodPressure[1];
    case VitalBox::Temperature:
        return txtTemperature;
    case VitalBox::RespiratoryRate:
        return txtRespiratoryrate;
    case VitalBox::PulseRate:
        return txtPulserate;
    case VitalBox::O2Sat:
        return txtO2Sat;
    }
    return txtO2Sat;
}

VitalTexts VitalSignsTab::Texts() const
{
    VitalTexts texts;
    for (int i = 0; i < kVitalBoxCount; ++i)
        texts.box[i] = Box(VitalBox(i))->text();
    return texts;
}

void VitalSignsTab::EmptyBoxes()
{
    for (int i = 0; i < kVitalBoxCount; ++i)
        Box(VitalBox(i))->clear();
}

void VitalSignsTab::EnableSave()
{
    if (!chart_.ViewOnly())
        cmdSaveVitalSign->setEnabled(true);
}

QString VitalSignsTab::Cell(int row, int column) const
{
    return list_->Text(row, column);
}

int VitalSignsTab::CurrentRow() const
{
    return mshflexProcessed3->currentIndex().row();
}

QString VitalSignsTab::HeaderDateAdmitted() const
{
    return chart_.PatientHeaderValues().txtDateAdmitted;
}

QDate VitalSignsTab::EarliestDay(const QDate& withoutHeader) const
{
    // The chart has said already that its header could not be read: its empty date is no admission date.
    if (chart_.HeaderUnread())
        return withoutHeader;
    const QDateTime admitted = db::dates::Parse(HeaderDateAdmitted());
    if (!admitted.isValid())
        throw std::runtime_error("Type mismatch: the admission date \"" + HeaderDateAdmitted().toStdString() + "\" is no date.");
    return admitted.date();
}

bool VitalSignsTab::Passes(const BoxCheck& check)
{
    switch (check.kind) {
    case BoxCheck::Pass:
        return true;
    case BoxCheck::Refuse:
        Tell(check.text);
        for (VitalBox box : check.emptied)
            Box(box)->clear();
        if (check.movesFocus)
            Box(check.focus)->setFocus();
        return false;
    case BoxCheck::Ask:
        if (ui::MsgBox(ui::Icon::None, ui::Buttons::YesNo, QStringLiteral("Confirmation"), check.text) == ui::Button::Yes)
            return true;
        Box(check.focus)->setFocus();
        return false;
    }
    return false;
}

void VitalSignsTab::BoxKeyPress(VitalBox box, int& keyAscii)
{
    if (keyAscii == 13) {
        const BoxCheck check = CheckBox(box, Texts(), {session::Switches().SystolicMax(), session::Switches().DiastolicMin()});
        keyAscii = 0;
        if (!Passes(check))
            return;
        modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"));
        if (EnterEnablesSave(box))
            EnableSave();
        return;
    }
    const bool accepted = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == '/' || keyAscii == 8;
    if (!accepted)
        keyAscii = 0;
}

void VitalSignsTab::txtBloodPressure_KeyPress(int index, int& keyAscii)
{
    BoxKeyPress(index == 0 ? VitalBox::Systolic : VitalBox::Diastolic, keyAscii);
}

void VitalSignsTab::txtTemperature_KeyPress(int& keyAscii)
{
    BoxKeyPress(VitalBox::Temperature, keyAscii);
}

void VitalSignsTab::txtRespiratoryrate_KeyPress(int& keyAscii)
{
    BoxKeyPress(VitalBox::RespiratoryRate, keyAscii);
}

void VitalSignsTab::txtPulserate_KeyPress(int& keyAscii)
{
    BoxKeyPress(VitalBox::PulseRate, keyAscii);
}

void VitalSignsTab::txtO2Sat_KeyPress(int& keyAscii)
{
    BoxKeyPress(VitalBox::O2Sat, keyAscii);
}

void VitalSignsTab::SetUpGrid(const db::Recordset& records)
{
    // One empty row always follows the records.
    const QList<session::RecordListModel::Column> columns = ListColumns(session::SiteSettings().AllowEditDeleteVitalSigns);
    if (!list_) {
        list_ = new session::RecordListModel(columns, mshflexProcessed3);
        mshflexProcessed3->setModel(list_);
    }
    list_->Bind(columns, records, 1);
    SetDesignWidths(*mshflexProcessed3, kVitalWidths);
}

void VitalSignsTab::Get_VitalSigns()
{
    modGlobals::Trap([this] {
        EditedVitalSignTransNum.clear();
        cmdCancelEditVitalSigns->hide();
        EmptyBoxes();
        const bool editDelete = session::SiteSettings().AllowEditDeleteVitalSigns;
        cmdEditVitalSigns->setVisible(editDelete);
        cmdDeleteVitalSign->setVisible(editDelete);

        modGlobals::RefreshServerDate();
        const QDateTime now = VitalsApp().session.ServerNow;
        ctrlVSDateAndTime1->dtpVSDate_Value(EarliestDay(now.date()), now.date(), now.date());
        ctrlVSDateAndTime1->dtpVSTime_Value(now.time());

        SetUpGrid();
        const db::Recordset records = ReadVitalSigns(chart_.ChartIdNum());
        list_->Bind(records, 1);
        ShowCellsWhole(*mshflexProcessed3);
    });
    MarkEntryLoaded();
}

void VitalSignsTab::MarkEntryLoaded()
{
    ui::MarkLoaded(*fraVitalSigns);
    ui::MarkLoaded(*fraMonitoringProfile);
}

bool VitalSignsTab::HoldsTypedWork()
{
    return InEditMode() || ui::TypedSinceLoad(*fraVitalSigns) || ui::TypedSinceLoad(*fraMonitoringProfile);
}

void VitalSignsTab::TabChosen()
{
    if (!HoldsTypedWork()) {
        Get_VitalSigns();
        return;
    }
    // The readings typed, or the edit in progress, stay as they are; the list shows what is stored now.
    modGlobals::Trap([this] {
        SetUpGrid();
        list_->Bind(ReadVitalSigns(chart_.ChartIdNum()), 1);
        ShowCellsWhole(*mshflexProcessed3);
    });
}

void VitalSignsTab::cmdSaveVitalSign_Click()
{
    const session::ProgramState& app = VitalsApp();
    for (const BoxCheck& check : SaveChecks(Texts(), {session::Switches().SystolicMax(), session::Switches().DiastolicMin()}, session::SiteSettings().VSAllowINC))
        if (!Passes(check))
            return;
    // With no profile chosen the reading carries none; the last chosen one is kept for the next choice only.
    QString profileText;
    const QString profileCode = cmbProfile->currentIndex() >= 0 ? ProfileCode(cmbProfile->currentText()) : QString();
    if (!profileCode.isEmpty()) {
        profileText = cmbProfile->currentText();
        MonitoringProfileText = profileText;
    }
    VitalSignReading reading;
    reading.idNum = chart_.ChartIdNum();
    reading.taken = DateTimeText(ctrlVSDateAndTime1->Get_dtpVSDate(), ctrlVSDateAndTime1->Get_dtpVSTime());
    reading.bloodPressure = JoinBloodPressure(txtBloodPressure[0]->text(), txtBloodPressure[1]->text());
    reading.temperature = txtTemperature->text();
    reading.pulseRate = txtPulserate->text();
    reading.respRate = txtRespiratoryrate->text();
    reading.o2Sat = txtO2Sat->text();
    reading.profileText = profileText;
    reading.profileCode = profileCode;
    if (!modGlobals::SavedBoxesFit(VitalSignBoxes(reading)))
        return;
    const QString nurse = SignedUser(QStringLiteral("Are you sure you want to SAVE VITAL SIGNS?"));
    if (nurse.isEmpty())
        return;
    reading.nurse = nurse;

    WriteOutcome outcome = WriteOutcome::Done;
    const bool written = modGlobals::TrapVisitRefusal([&] {
        if (InEditMode())
            outcome = SaveEditedVitalSign(session::Db(), reading, listed_, session::SiteSettings().EditVSByAuthor, app.session.StationCode);
        else
            SaveNewVitalSign(session::Db(), reading);
    });
    if (!written)
        return;
    if (outcome == WriteOutcome::NotAuthor) {
        // The record being edited, whichever row the list shows as current now.
        RefuseNotAuthor(listed_.encoder);
        return;
    }
    if (outcome == WriteOutcome::ChangedElsewhere) {
        TellChangedElsewhere();
        return;
    }
    EmptyBoxes();
    txtBloodPressure[0]->setFocus();
    Get_VitalSigns();
}

void VitalSignsTab::RefuseNotAuthor(const QString& encoder)
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
               QStringLiteral("Sorry, only Mr./Ms. ") + encoder + QStringLiteral(" may delete this patient's vital signs."));
}

void VitalSignsTab::cmdEditVitalSigns_Click()
{
    const int row = CurrentRow();
    const QString transNum = Cell(row, kTransNumColumn);
    if (transNum.isEmpty())
        return;
    const session::ProgramState& app = VitalsApp();
    if (session::SiteSettings().EditVSByAuthor &&
        !IsOwnVitalSign(session::Db(), transNum, chart_.ChartIdNum(), app.session.CurrentUser->EmployeeCode())) {
        RefuseNotAuthor(Cell(row, kEncoderColumn));
        return;
    }
    EditedVitalSignTransNum = transNum;
    listed_ = {transNum,     list_->Stored(row, kTakenColumn), Cell(row, 2), Cell(row, 3), Cell(row, 4),
               Cell(row, 5), Cell(row, 6),                       Cell(row, 9), Cell(row, kEncoderColumn)};
    cmdCancelEditVitalSigns->show();
    EnableSave();
    cmdDeleteVitalSign->hide();
    cmdEditVitalSigns->hide();

    const auto [systolic, diastolic] = SplitBloodPressure(Cell(row, 2));
    txtBloodPressure[0]->setText(systolic);
    txtBloodPressure[1]->setText(diastolic);
    txtTemperature->setText(Cell(row, 3));
    txtRespiratoryrate->setText(Cell(row, 4));
    txtPulserate->setText(Cell(row, 5));
    txtO2Sat->setText(Cell(row, 6));

    modGlobals::Trap([&] {
        modGlobals::RefreshServerDate();
        const QDateTime taken = db::dates::Parse(listed_.taken);
        const QDate today = VitalsApp().session.ServerNow.date();
        // The picker keeps its bounds: a reading taken outside them shows the nearest allowed day. Without
        // the header's admission date the reading's own day stays allowed, so that the edit keeps it.
        const QDate earliest = EarliestDay(taken.isValid() ? qMin(taken.date(), today) : today);
        ctrlVSDateAndTime1->dtpVSDate_Value(earliest, today, taken.date());
        ctrlVSDateAndTime1->dtpVSTime_Value(taken.time());
    });
}

void VitalSignsTab::cmdCancelEditVitalSigns_Click()
{
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                   QStringLiteral("Are you sure you want to cancel editing this patient's vital signs?")) != ui::Button::Yes)
        return;
    EditedVitalSignTransNum.clear();
    cmdCancelEditVitalSigns->hide();
    cmdSaveVitalSign->setEnabled(false);
    cmdEditVitalSigns->show();
    cmdDeleteVitalSign->show();
    EmptyBoxes();
    // The edit given up leaves nothing typed.
    MarkEntryLoaded();
}

void VitalSignsTab::cmdDeleteVitalSign_Click()
{
    const int row = CurrentRow();
    const QString transNum = Cell(row, kTransNumColumn);
    if (transNum.isEmpty())
        return;
    modGlobals::Trap([&] {
        const QString question =
            QStringLiteral("Are you sure to delete this patient's vital signs? Click Yes to  permanently delete this record.\n\n"
                           "Details of the vital signs you are about to delete: \n\n") +
            QStringLiteral("Date/Time Entered: ") + Cell(row, 1) + QStringLiteral("\nBlood Pressure: ") + Cell(row, 2) +
            QStringLiteral("\nTemperature: ") + Cell(row, 3) + QStringLiteral("\nRespiratory Rate: ") + Cell(row, 4) +
            QStringLiteral("\nPulse Rate: ") + Cell(row, 5) + QStringLiteral("\nOxygen Saturation: ") + Cell(row, 6) +
            QStringLiteral("\nMonitoring Protocol: ") + Cell(row, 9) + QStringLiteral("\n");
        if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), question) != ui::Button::Yes)
            return;
        const QString user = ValidatedUser();
        const session::ProgramState& app = VitalsApp();
        if (user.isEmpty())
            return;
        WriteOutcome outcome = WriteOutcome::Done;
        if (!modGlobals::TrapVisitRefusal([&] {
                outcome = DeleteVitalSign(session::Db(), transNum, chart_.ChartIdNum(), user, app.session.StationCode,
                                          session::SiteSettings().EditVSByAuthor);
            }))
            return;
        if (outcome == WriteOutcome::NotAuthor) {
            RefuseNotAuthor(Cell(row, kEncoderColumn));
            return;
        }
        // A record another workstation removed first leaves nothing to do: the list shows it gone.
        Get_VitalSigns();
    });
}

void VitalSignsTab::cmdPrintVitalSigns_Click()
{
    const std::optional<session::PatientHeader> read = chart_.HeaderToPrint();
    if (!read)
        return;
    modGlobals::Trap([&] {
        const session::PatientHeader& header = *read;
        modGlobals::OpenCrystalReport(modGlobals::ReportsFolder() + QStringLiteral("/Vital Signs.rpt"),
                                      {header.txtID, header.txtPatient, header.txtDateAdmitted, header.txtID, header.txtPno, header.txtRoom,
                                       header.txtSex, header.txtAge});
        modGlobals::ShowReportViewer(false, QStringLiteral("Vital Signs"), false, false, 125);
    });
}

}  // namespace nursing::vitals
