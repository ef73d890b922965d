#pragma once
#include <QFrame>
#include <QHash>
#include <QTimer>

#include "session/alerts/AlertPolls.h"
#include "session/alerts/AlertTimers.h"

class QLabel;
class QPushButton;

namespace session {

// The toolbar control at the right edge of the main toolbar: the census count, and the alert buttons
// for discharge instructions, patients sent from the outpatient department and laboratory results to
// release, with the timers of the last two and the "L" button's own blink.
class ctrToolBar01 : public QFrame {
    Q_OBJECT
public:
    explicit ctrToolBar01(QWidget* parent = nullptr);

    // Public members, in the order the main window uses them.
    void lblCS_Visibility(bool visible);
    void cmdDcrInstructions_Visibility(bool visible);
    void ForLabRelease_Timer_Enable(bool on);
    void lblCS_Value1(const QString& text);
    void cmdDcrInstructions_ColorState(int phase);
    void cmdcmdOPDCom_ColorState(int phase);
    void tmrCheck_OPDCom_Timer();
    // Shows the charge-slip counter beside the census, under its own caption.
    void ShowChargeSlip(const QString& text);

    // Handlers.
    void cmdLabHasResults_Click();
    void cmdOPDCom_Click();
    void cmdDcrInstructions_Click();
    void lblCS_Click();
    void tmrLabResults_Timer();
    void tmrButton_Timer();

    QTimer* Timer(const QString& name) const { return timers_.value(name); }
    // Runs the tick of its timer of that name now.
    void RunTimerNow(const QString& name);
    int LabBlinkPhase() const { return labBlinkPhase_; }

    QFrame* Picture2 = nullptr;
    QLabel* lblCS[2] = {};
    QLabel* lblChargeSlip[2] = {};
    QPushButton* cmdDcrInstructions = nullptr;
    QPushButton* cmdOPDCom = nullptr;
    QPushButton* cmdLabHasResults = nullptr;

Q_SIGNALS:
    // What the control asks of the main window: its blink engine on or off, the census count, and the
    // discharge-instructions poll (told whether the click has already shown an error box, so that the same
    // failing server is reported once).
    void MainBlinkWanted(bool on);
    void CensusCountWanted();
    void InstructionsPollWanted(bool errorShown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tick(TimerAction action);
    void SetTimerOn(const QString& name, bool on);

    QHash<QString, QTimer*> timers_;
    int labBlinkPhase_ = 0;
    PollRunner polls_;
};

}  // namespace session
