#pragma once
#include <QObject>
#include <functional>

#include "session/alerts/AlertPolls.h"
#include "session/alerts/AlertTimers.h"

class QAction;
class QPushButton;
class QTimer;
class QToolBar;
class QWidget;

namespace devices {
class AgentControl;
}

namespace session {

class ctrToolBar01;

// The main window's side of the alerts: the ticks of its alert timers, the blink engine, the panic
// sound, the discharge-notice check with the assistant's announcement, the 30-minute discharge reminder,
// the census count, and the verified-results and panic buttons on the toolbar.
class MainAlerts : public QObject {
    Q_OBJECT
public:
    struct Host {
        QWidget* window = nullptr;
        std::function<QTimer*(const QString&)> timer;  // the main window's timer of that name
        devices::AgentControl* agent = nullptr;
        ctrToolBar01* toolbarControl = nullptr;
        QAction* txtPanicItem = nullptr;  // the panic text's place on the toolbar
    };

    // Adds the verified-results and panic buttons to the toolbar (both hidden).
    MainAlerts(QToolBar& toolbar, Host host, QObject* parent = nullptr);

    // The panic text's place on the toolbar, made after the buttons.
    void SetPanicTextItem(QAction* item) { host_.txtPanicItem = item; }

    // The tick of a main-window timer.
    void Tick(TimerAction action);

    void cmdCommunication_Click();
    void cmdPanicLab_Click();
    void cmdLBAbnormal_Click();
    // The List Discharge Notices command, also a click on the assistant: the announcements stop and the
    // assistant goes, the notice list shows, and then the notices are checked again at once.
    void mnuListDischargeNotice_Click();

    // The click that asks for the discharge-instructions poll has already shown the error box: a failure
    // of the poll that follows is the same one and is not shown again.
    void InstructionsFailureShown() { polls_.FailureShown(Poll::DischargeInstructions); }

    void TimerDischargeNotice_Timer();
    void tmrDCRInstructions_Timer();
    void tmrLBAbnormal_Timer();
    void tmrPlayPanicValue_Timer();
    void tmrComm_Timer();
    void tmrButton_Timer();
    void tmrTotalCurrent_Timer();
    void tmrNotice_Timer();
    void tmrMerlin_Timer();

    // The assistant shows itself and plays "announce"; it says "You have discharge notice." when told to.
    void AnnounceDischargeNotice(bool say = true);

    int BlinkPhase() const { return blinkPhase_; }
    int DischargeCheckTicks() const { return dischargeCheckTicks_; }
    QPushButton* cmdCommunication = nullptr;
    QPushButton* cmdPanicLab = nullptr;
    QPushButton* cmdLBAbnormal = nullptr;  // hidden when made, and nothing shows it
    QAction* cmdCommunicationItem = nullptr;  // their places on the toolbar: shown and hidden through these
    QAction* cmdPanicLabItem = nullptr;
    QAction* cmdLBAbnormalItem = nullptr;

private:
    void SetTimerOn(const QString& name, bool on);
    void StopCharacter();

    Host host_;
    PollRunner polls_;
    int blinkPhase_ = 0;
    int dischargeCheckTicks_ = 0;
    // The notices waiting at the last check: the assistant says its text again only when more wait.
    int noticesAnnounced_ = 0;
};

}  // namespace session
