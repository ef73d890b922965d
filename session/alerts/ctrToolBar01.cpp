#include "session/alerts/ctrToolBar01.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "platform/devices/Sounds.h"
#include "platform/ui/BackColour.h"
#include "session/alerts/AlertSounds.h"
#include "session/alerts/AlertValues.h"
#include "session/alerts/BlinkColours.h"
#include "session/core/ErrorCount.h"
#include "session/shared/MenuCommands.h"

namespace session {

namespace {

QPushButton* AlertButton(const QString& name, const QString& caption, const QColor& back, const QString& tip,
                         QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    ui::SetBackColour(*button, back);
    button->setVisible(false);
    return button;
}

QLabel* HiddenLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setVisible(false);
    return label;
}

void Paint(QWidget& control, const std::optional<QColor>& colour)
{
    if (colour && !control.isHidden())
        ui::SetBackColour(control, *colour);
}

}  // namespace

ctrToolBar01::ctrToolBar01(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("ctrToolBar011"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    outer->addWidget(Picture2);
    auto* row = new QHBoxLayout(Picture2);
    row->setContentsMargins(4, 0, 4, 0);

    lblCS[0] = HiddenLabel(QStringLiteral("lblCS(0)"), QStringLiteral("Total Current Px:"), Picture2);
    lblCS[1] = HiddenLabel(QStringLiteral("lblCS(1)"), QString(), Picture2);
    ui::SetForeColour(*lblCS[1], QColor(255, 0, 0));
    lblChargeSlip[0] = HiddenLabel(QStringLiteral("lblChargeSlip(0)"), QStringLiteral("Current Charge Slip:"), Picture2);
    lblChargeSlip[1] = HiddenLabel(QStringLiteral("lblChargeSlip(1)"), QString(), Picture2);
    cmdDcrInstructions = AlertButton(QStringLiteral("cmdDcrInstructions"), QString(), QColor(255, 128, 0),
                                     QStringLiteral("List of patients for discharge instructions enty."), Picture2);
    cmdDcrInstructions->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    cmdOPDCom = AlertButton(QStringLiteral("cmdOPDCom"), QStringLiteral("OPD"), QColor(192, 255, 192), QString(), Picture2);
    cmdLabHasResults = AlertButton(QStringLiteral("cmdLabHasResults"), QStringLiteral("L"), QColor(255, 192, 192),
                                   QStringLiteral("There are available patients to be acknowledged."), Picture2);
    for (QWidget* control : {static_cast<QWidget*>(lblCS[0]), static_cast<QWidget*>(lblCS[1]),
                             static_cast<QWidget*>(lblChargeSlip[0]), static_cast<QWidget*>(lblChargeSlip[1]),
                             static_cast<QWidget*>(cmdDcrInstructions), static_cast<QWidget*>(cmdOPDCom),
                             static_cast<QWidget*>(cmdLabHasResults)})
        row->addWidget(control);
    lblCS[0]->installEventFilter(this);
    lblCS[1]->installEventFilter(this);

    connect(cmdLabHasResults, &QPushButton::clicked, this, &ctrToolBar01::cmdLabHasResults_Click);
    connect(cmdOPDCom, &QPushButton::clicked, this, &ctrToolBar01::cmdOPDCom_Click);
    connect(cmdDcrInstructions, &QPushButton::clicked, this, &ctrToolBar01::cmdDcrInstructions_Click);

    for (const AlertTimer& design : AlertTimers()) {
        if (design.owner != TimerOwner::ToolbarControl)
            continue;
        auto* timer = new QTimer(this);
        const QString name = QString::fromLatin1(design.name);
        timer->setObjectName(name);
        timer->setInterval(design.interval);
        const TimerAction action = design.action;
        connect(timer, &QTimer::timeout, this, [this, action] { Tick(action); });
        timers_.insert(name, timer);
        if (design.runsFromStart)
            timer->start();
    }
}

void ctrToolBar01::Tick(TimerAction action)
{
    switch (action) {
    case TimerAction::BlinkLabButton: tmrButton_Timer(); break;
    case TimerAction::PollLabRelease: tmrLabResults_Timer(); break;
    case TimerAction::PollOPDReferrals: tmrCheck_OPDCom_Timer(); break;
    default: break;  // the main window's actions
    }
}

void ctrToolBar01::RunTimerNow(const QString& name)
{
    if (const AlertTimer* design = FindAlertTimer(TimerOwner::ToolbarControl, name.toLatin1().constData()))
        Tick(design->action);
}

void ctrToolBar01::SetTimerOn(const QString& name, bool on)
{
    SwitchTimer(Timer(name), on);
}

void ctrToolBar01::lblCS_Visibility(bool visible)
{
    lblCS[0]->setVisible(visible);
    lblCS[1]->setVisible(visible);
}

void ctrToolBar01::cmdDcrInstructions_Visibility(bool visible)
{
    cmdDcrInstructions->setVisible(visible);
}

void ctrToolBar01::ForLabRelease_Timer_Enable(bool on)
{
    SetTimerOn(QStringLiteral("tmrLabResults"), on);
}

void ctrToolBar01::lblCS_Value1(const QString& text)
{
    lblCS[1]->setText(text);
}

void ctrToolBar01::ShowChargeSlip(const QString& text)
{
    lblChargeSlip[1]->setText(text);
    lblChargeSlip[0]->setVisible(true);
    lblChargeSlip[1]->setVisible(true);
}

void ctrToolBar01::cmdDcrInstructions_ColorState(int phase)
{
    Paint(*cmdDcrInstructions, DcrInstructionsColour(phase));
}

void ctrToolBar01::cmdcmdOPDCom_ColorState(int phase)
{
    Paint(*cmdOPDCom, OPDComColour(phase));
}

void ctrToolBar01::tmrButton_Timer()
{
    Paint(*cmdLabHasResults, LabResultsColour(labBlinkPhase_));
    labBlinkPhase_ = NextBlinkPhase(labBlinkPhase_);
}

void ctrToolBar01::tmrLabResults_Timer()
{
    polls_.Run(Poll::LabRelease, [this](const PollReading& reading) {
        cmdLabHasResults->setVisible(reading.Found());
        if (reading.Found()) {
            SetTimerOn(QStringLiteral("tmrLabResults"), true);
            devices::PlaySoundFile(LabReleaseSoundFile());
        }
    });
}

void ctrToolBar01::tmrCheck_OPDCom_Timer()
{
    // Running the routine also starts its timer, so start-up's one call keeps the check going.
    SetTimerOn(QStringLiteral("tmrCheck_OPDCom"), true);
    polls_.Run(Poll::OPDReferrals, [this](const PollReading& reading) {
        cmdOPDCom->setVisible(reading.Found());
        if (reading.Found())
            Q_EMIT MainBlinkWanted(true);
    });
}

void ctrToolBar01::cmdLabHasResults_Click()
{
    SetTimerOn(QStringLiteral("tmrLabResults"), false);
    RunWiredOrNotice(QStringLiteral("cmdLabHasResults"), QStringLiteral("Laboratory Result Release"));
    SetTimerOn(QStringLiteral("tmrLabResults"), true);
    tmrLabResults_Timer();
}

void ctrToolBar01::cmdOPDCom_Click()
{
    Q_EMIT MainBlinkWanted(false);
    SetTimerOn(QStringLiteral("tmrCheck_OPDCom"), false);
    RunWiredOrNotice(QStringLiteral("cmdOPDCom"), QStringLiteral("Patients from OPD"));
    Q_EMIT MainBlinkWanted(true);
    tmrCheck_OPDCom_Timer();
}

void ctrToolBar01::cmdDcrInstructions_Click()
{
    Alerts().DcrInstructionsFromChart = false;
    const int boxesBefore = modGlobals::ErrorBoxesShown();
    RunWiredOrNotice(QStringLiteral("cmdDcrInstructions"), QStringLiteral("Discharge Instructions"));
    Q_EMIT InstructionsPollWanted(modGlobals::ErrorBoxesShown() != boxesBefore);
}

void ctrToolBar01::lblCS_Click()
{
    Q_EMIT CensusCountWanted();
}

bool ctrToolBar01::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == lblCS[0] || watched == lblCS[1]) && event->type() == QEvent::MouseButtonRelease)
        lblCS_Click();
    return QFrame::eventFilter(watched, event);
}

}  // namespace session
