#include "er_record/discharge/frmDischargeMenu.h"

#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTimeEdit>

#include "components/login/CurrentUser.h"
#include "components/personfinder/PersonFinder.h"
#include "er_record/discharge/DischargeData.h"
#include "er_record/discharge/StationDischarge.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/lookups/OwnRecords.h"
#include "session/shared/database/ServerClockHelpers.h"

namespace er_record {

namespace {

void TellDischarge(ui::Icon icon, const QString& text) { ui::Notify(icon, QStringLiteral("Notification"), text); }

// An option of a group set off in code: the group is left with none chosen.
void SetOff(QRadioButton& option)
{
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(true);
}

constexpr int kAutopsied = 3;
constexpr int kDied = 3;

}  // namespace

frmDischargeMenu::frmDischargeMenu()
{
    setObjectName(QStringLiteral("frmDischargeMenu"));
    setWindowTitle(QStringLiteral("Discharge Patient/Room Transfer"));
    CreateControls();
    // No apostrophe can be typed anywhere in the window.
    modGlobals::KeyPreview(*this, [](QWidget&, int& keyAscii) {
        if (keyAscii == 39)
            keyAscii = 0;
    });
    modGlobals::OnKeyPress(*txtNewRoom, [this](int& keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
            txtNewRoom_Validate();
            return;
        }
        keyAscii = modGlobals::UpperCaseKey(keyAscii);
    });
    txtNewRoom->installEventFilter(this);
}

frmDischargeMenu& frmDischargeMenu::Instance() { return session::FormInstance<frmDischargeMenu>::Get(); }
bool frmDischargeMenu::Loaded() { return session::FormInstance<frmDischargeMenu>::Loaded(); }
void frmDischargeMenu::Unload() { session::FormInstance<frmDischargeMenu>::Unload(); }

void frmDischargeMenu::Show(const StationChart& chart)
{
    session::FormInstance<frmDischargeMenu>::ShowModal([&chart](frmDischargeMenu& form) {
        form.Chart = chart;
        form.Form_Load();
    });
}

PersonFinder::clsPatientSearch& frmDischargeMenu::Search()
{
    if (!search_)
        search_ = session::NewPatientSearch();
    return *search_;
}

void frmDischargeMenu::Form_Load()
{
    // The pickers' bounds are the server's day as it is now, not as some earlier step last read it.
    modGlobals::Trap([] { modGlobals::RefreshServerDate(); });
    admission_ = {};
    modGlobals::Trap([this] {
        if (Search().ValidateAdmission(Chart.stay.IdNum.trimmed()))
            admission_ = Search().Admission.AdmissionDate;
    });
    txtADMDate->setText(admission_.toString(QStringLiteral("MM/dd/yyyy")));
    txtADMTime->setText(QLocale::c().toString(admission_, QStringLiteral("hh:mm:ss AP")));
    const QDate today = session::App().session.ServerNow.date();
    dtpDCRDate->setMinimumDate(admission_.date().isValid() ? admission_.date() : today);
    dtpDCRDate->setMaximumDate(today);
    dtpDCRDate->setDate(today);
    txtOldRoom->setText(Chart.room);
    txtOldStation->setText(session::App().session.StationName);
    tabMenu->setCurrentIndex(0);
}

int frmDischargeMenu::Selected(QRadioButton* const* options, int count) const
{
    for (int i = 0; i < count; ++i)
        if (options[i]->isChecked())
            return i;
    return -1;
}

void frmDischargeMenu::optDisposition_Click(int index)
{
    optDisposition[index]->setChecked(true);
    if (index == kAutopsied)
        optResults[kDied]->setChecked(true);
    else if (optResults[kDied]->isChecked())
        SetOff(*optResults[kDied]);
}

// "Died" follows "Autopsied", whatever result is clicked.
void frmDischargeMenu::optResults_Click(int index)
{
    optResults[index]->setChecked(true);
    if (optDisposition[kAutopsied]->isChecked())
        optResults[kDied]->setChecked(true);
    else if (optResults[kDied]->isChecked())
        SetOff(*optResults[kDied]);
}

void frmDischargeMenu::cmdOptions_Click(int index)
{
    if (index == 0)
        SaveDischarge();
    else
        reject();
}

void frmDischargeMenu::SaveDischarge()
{
    const QDateTime discharge(dtpDCRDate->date(), dtpDCRTime->time());
    StationDischargeValues values{Chart.stay.IdNum.trimmed(),
                                  discharge,
                                  ResultCode(Selected(optResults, 5)),
                                  DispositionCode(Selected(optDisposition, 6)),
                                  session::App().session.CurrentUser->EmployeeCode(),
                                  Chart.room,
                                  Chart.stay.AttendingDoctorCode,
                                  admission_,
                                  session::App().session.ServerNow};
    StationRefusal refusal = StationRefusal::None;
    if (!modGlobals::Trap([&] { refusal = CheckStationDischarge(session::Db(), values); }))
        return;
    if (refusal != StationRefusal::None) {
        TellDischarge(ui::Icon::Warning, RefusalText(refusal));
        return;
    }
    if (ui::MsgBox(ui::Icon::Critical, ui::Buttons::YesNo, QStringLiteral("WARNING"),
                   QStringLiteral("The Patient is about to be discharged. Do you want to proceed?")) != ui::Button::Yes)
        return;
    StationDischargeOutcome outcome;
    // Committed, or rolled back whole, before any box shows; an error keeps the window.
    if (!modGlobals::Trap([&] { outcome = DischargeAdmission(session::Db(), Search().Admission, values); }))
        return;
    if (outcome.refusal != StationRefusal::None) {
        TellDischarge(ui::Icon::Warning, RefusalText(outcome.refusal));
        return;
    }
    if (!outcome.discharged) {
        modGlobals::ShowErrorMessage(outcome.reason);
        return;
    }
    TellDischarge(ui::Icon::Information, QStringLiteral("Patient successfully discharged."));
    accept();
}

bool frmDischargeMenu::txtNewRoom_Validate()
{
    bool found = false;
    modGlobals::Trap([&] { found = Search().ValidateRoom(txtNewRoom->text()); });
    if (!found)
        return false;
    const PersonFinder::RoomValue& room = Search().Room;
    txtNewRoom->setText(room.RoomID);
    txtNewStation->setText(room.Station.Description);
    newRoomRate_ = room.RoomRate;
    checkedRoom_ = room.RoomID;
    return true;
}

void frmDischargeMenu::cmdTransfer_Click(int index)
{
    if (index == 0)
        SaveTransfer();
    else
        reject();
}

void frmDischargeMenu::SaveTransfer()
{
    QString room = txtNewRoom->text();
    if (room.isEmpty()) {
        ui::MsgBox(ui::Icon::None, ui::Buttons::OkOnly, QApplication::applicationName(), QStringLiteral("Can't Save a Blank New Room"));
        return;
    }
    // Only a room the check found is moved to, at the rate the check read: a room typed since the last
    // check (or never checked) is checked now, and one the check refuses is not saved.
    if (room != checkedRoom_ && !txtNewRoom_Validate()) {
        ui::MsgBox(ui::Icon::None, ui::Buttons::OkOnly, QApplication::applicationName(),
                   QStringLiteral("Room ") + room + QStringLiteral(" was not found. Nothing was saved."));
        txtNewRoom->setFocus();
        return;
    }
    room = checkedRoom_;
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QApplication::applicationName(),
                   QStringLiteral("Are you sure you want to Transfer this patient  to Room ") + room) != ui::Button::Yes) {
        reject();
        return;
    }
    // The server's day with the picker's time, never the workstation's date.
    const bool moved = modGlobals::Trap([&] {
        modGlobals::RefreshServerDate();
        const QString when = session::App().session.ServerNow.toString(QStringLiteral("MM/dd/yyyy")) +
                             QLocale::c().toString(dtpTimeTransfer->time(), QStringLiteral(" hh:mm:ss AP"));
        data::TransferRoom(session::Db(), Chart.stay.IdNum.trimmed(), room, when, session::App().session.CurrentUser->EmployeeCode(),
                           newRoomRate_);
    });
    if (!moved)
        return;  // the standard box was shown; the window stays
    ui::MsgBox(ui::Icon::None, ui::Buttons::OkOnly, QApplication::applicationName(), QStringLiteral("Patient Successfully Transfered to ") + room);
    if (Chart.roomTransferred)
        Chart.roomTransferred(room);
    accept();
}

bool frmDischargeMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtNewRoom && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving the box for another control runs the room check; an unknown room keeps the focus, silently.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason) &&
            !txtNewRoom->text().isEmpty() && !txtNewRoom_Validate())
            QMetaObject::invokeMethod(txtNewRoom, [this] { txtNewRoom->setFocus(); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace er_record
