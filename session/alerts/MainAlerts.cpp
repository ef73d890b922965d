#include "session/alerts/MainAlerts.h"

#include <QAction>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include "platform/db/Recordset.h"
#include "platform/devices/AgentCharacter.h"
#include "platform/devices/Sounds.h"
#include "platform/ui/BackColour.h"
#include "platform/ui/Modal.h"
#include "session/alerts/AlertSounds.h"
#include "session/alerts/AlertValues.h"
#include "session/alerts/BlinkColours.h"
#include "session/alerts/ctrToolBar01.h"
#include "session/alerts/frmDcrMessage.h"
#include "session/core/ProgramState.h"
#include "session/shared/MenuCommands.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"

namespace session {

namespace {

const QString kCharacter = QStringLiteral("merlin");

QPushButton* GraphicalButton(const QString& name, QStyle::StandardPixmap picture, const QColor& back, QToolBar& toolbar)
{
    auto* button = new QPushButton(&toolbar);
    button->setObjectName(name);
    button->setIcon(toolbar.style()->standardIcon(picture));
    button->setMinimumWidth(44);
    ui::SetBackColour(*button, back);
    return button;
}

}  // namespace

MainAlerts::MainAlerts(QToolBar& toolbar, Host host, QObject* parent) : QObject(parent), host_(std::move(host))
{
    cmdCommunication = GraphicalButton(QStringLiteral("cmdCommunication"), QStyle::SP_FileDialogInfoView,
                                       QColor(64, 64, 0), toolbar);
    cmdCommunication->setToolTip(
        QStringLiteral("There are available verified result(s) for printing! Click to view the results...."));
    cmdPanicLab = GraphicalButton(QStringLiteral("cmdPanicLab"), QStyle::SP_MessageBoxWarning, QColor(255, 0, 0), toolbar);
    cmdLBAbnormal = GraphicalButton(QStringLiteral("cmdLBAbnormal"), QStyle::SP_MessageBoxInformation, QColor(255, 192, 192), toolbar);
    cmdCommunicationItem = toolbar.addWidget(cmdCommunication);
    cmdPanicLabItem = toolbar.addWidget(cmdPanicLab);
    cmdLBAbnormalItem = toolbar.addWidget(cmdLBAbnormal);
    cmdCommunicationItem->setVisible(false);
    cmdPanicLabItem->setVisible(false);
    cmdLBAbnormalItem->setVisible(false);
    connect(cmdCommunication, &QPushButton::clicked, this, &MainAlerts::cmdCommunication_Click);
    connect(cmdPanicLab, &QPushButton::clicked, this, &MainAlerts::cmdPanicLab_Click);
    connect(cmdLBAbnormal, &QPushButton::clicked, this, &MainAlerts::cmdLBAbnormal_Click);
}

void MainAlerts::Tick(TimerAction action)
{
    switch (action) {
    case TimerAction::CountToReminder: TimerDischargeNotice_Timer(); break;
    case TimerAction::PollInstructions: tmrDCRInstructions_Timer(); break;
    case TimerAction::PollPanicValues: tmrLBAbnormal_Timer(); break;
    case TimerAction::PlayPanicSound: tmrPlayPanicValue_Timer(); break;
    case TimerAction::PollVerifiedResults: tmrComm_Timer(); break;
    case TimerAction::Blink: tmrButton_Timer(); break;
    case TimerAction::CountCensus: tmrTotalCurrent_Timer(); break;
    case TimerAction::CheckNotices: tmrNotice_Timer(); break;
    case TimerAction::Announce: tmrMerlin_Timer(); break;
    default: break;  // the start-up step is the window's own; the rest are the toolbar control's
    }
}

void MainAlerts::SetTimerOn(const QString& name, bool on)
{
    SwitchTimer(host_.timer(name), on);
}

void MainAlerts::TimerDischargeNotice_Timer()
{
    if (++dischargeCheckTicks_ != kDischargeReminderTicks)
        return;
    dischargeCheckTicks_ = 0;
    polls_.Run(Poll::DischargeReminder, [this](const PollReading& reading) {
        if (reading.Found()) {
            frmDcrMessage message(host_.window);
            ui::RunModal(message);
        }
    });
}

void MainAlerts::tmrDCRInstructions_Timer()
{
    polls_.Run(Poll::DischargeInstructions, [this](const PollReading& reading) {
        host_.toolbarControl->cmdDcrInstructions_Visibility(reading.Found());
        if (reading.Found())
            SetTimerOn(QStringLiteral("tmrButton"), true);
    });
}

void MainAlerts::tmrLBAbnormal_Timer()
{
    polls_.Run(Poll::PanicValues, [this](const PollReading& reading) {
        const bool found = reading.Found();
        cmdPanicLabItem->setVisible(found);
        host_.txtPanicItem->setVisible(found);
        if (found)
            SetTimerOn(QStringLiteral("tmrButton"), true);
        SetTimerOn(QStringLiteral("tmrPlayPanicValue"), found);
    });
}

void MainAlerts::tmrPlayPanicValue_Timer()
{
    devices::PlaySoundFile(PanicSoundFile());
}

void MainAlerts::tmrComm_Timer()
{
    polls_.Run(Poll::VerifiedResults, [this](const PollReading& reading) {
        cmdCommunicationItem->setVisible(reading.Found());
        if (reading.Found())
            SetTimerOn(QStringLiteral("tmrButton"), true);
    });
}

void MainAlerts::tmrButton_Timer()
{
    if (cmdCommunicationItem->isVisible())
        ui::SetBackColour(*cmdCommunication, *CommunicationColour(blinkPhase_));
    if (cmdPanicLabItem->isVisible())
        ui::SetBackColour(*cmdPanicLab, *PanicColour(blinkPhase_));
    host_.toolbarControl->cmdDcrInstructions_ColorState(blinkPhase_);
    host_.toolbarControl->cmdcmdOPDCom_ColorState(blinkPhase_);
    blinkPhase_ = NextBlinkPhase(blinkPhase_);
}

void MainAlerts::tmrTotalCurrent_Timer()
{
    polls_.Run(Poll::CensusCount, [this](const PollReading& reading) {
        if (!reading.rows)
            return;
        Alerts().ToolbarCensusText = db::Recordset::ToText(reading.value);
        host_.toolbarControl->lblCS_Value1(Alerts().ToolbarCensusText);
    });
}

void MainAlerts::tmrNotice_Timer()
{
    SetTimerOn(QStringLiteral("tmrNotice"), false);
    polls_.Run(Poll::DischargeNotices, [this](const PollReading& reading) {
        SetTimerOn(QStringLiteral("tmrMerlin"), false);
        if (reading.Found()) {
            // The same notices, still waiting, are shown again but not said again: the voice and the bubble
            // every quarter of a minute kept covering the work and drowning the ward.
            const int waiting = reading.value.toInt();
            AnnounceDischargeNotice(waiting > noticesAnnounced_);
            noticesAnnounced_ = waiting;
            // The first repeat comes a whole interval after this announcement.
            SetTimerOn(QStringLiteral("tmrMerlin"), true);
        } else {
            noticesAnnounced_ = 0;
            StopCharacter();
        }
    });
    // Skipped or failed alike, the check keeps itself going: the next minute asks again.
    SetTimerOn(QStringLiteral("tmrNotice"), true);
}

void MainAlerts::tmrMerlin_Timer()
{
    // A repeat that fails says nothing: the next check reports what is wrong.
    try {
        AnnounceDischargeNotice(false);
    } catch (...) {
    }
}

void MainAlerts::AnnounceDischargeNotice(bool say)
{
    devices::AgentCharacter* character = host_.agent ? host_.agent->Character(kCharacter) : nullptr;
    if (!character)
        return;
    character->Show();
    character->Play(QStringLiteral("announce"));
    if (say)
        character->Speak(QStringLiteral("You have discharge notice."));
}

void MainAlerts::StopCharacter()
{
    if (devices::AgentCharacter* character = host_.agent ? host_.agent->Character(kCharacter) : nullptr) {
        character->Stop();
        character->Hide();
    }
}

void MainAlerts::cmdCommunication_Click()
{
    SetTimerOn(QStringLiteral("tmrButton"), false);
    SetTimerOn(QStringLiteral("tmrComm"), false);
    RunWiredOrNotice(QStringLiteral("cmdCommunication"), QStringLiteral("Verified Results"));
    SetTimerOn(QStringLiteral("tmrButton"), true);
    SetTimerOn(QStringLiteral("tmrComm"), true);
    tmrComm_Timer();
}

void MainAlerts::cmdPanicLab_Click()
{
    RunWiredOrNotice(QStringLiteral("cmdPanicLab"), QStringLiteral("Laboratory Results with Panic Values"));
}

void MainAlerts::cmdLBAbnormal_Click()
{
    RunWiredOrNotice(QStringLiteral("cmdLBAbnormal"), QStringLiteral("Patients w/ Abnormal Laboratory Results"));
}

void MainAlerts::mnuListDischargeNotice_Click()
{
    SetTimerOn(QStringLiteral("tmrNotice"), false);
    SetTimerOn(QStringLiteral("tmrMerlin"), false);
    StopCharacter();
    RunWiredOrNotice(QStringLiteral("mnuListDischargeNotice"), QStringLiteral("List Discharge Notices"));
    if (!session::Switches().DisableERDcrNotice() && session::SiteSettings().IsShowERDischargeNotice)
        tmrNotice_Timer();
}

}  // namespace session
