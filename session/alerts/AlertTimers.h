#pragma once
#include <QTimer>
#include <optional>
#include <vector>

#include "session/alerts/AlertPolls.h"

// Every timer of the main window and of its toolbar control, as one table: its interval, what turns it
// on, the poll it runs and what its tick does. The owners build their timers from it and run a tick by
// its action, so a timer's name, interval and tick never disagree between places.
namespace session {

enum class TimerOwner { MainWindow, ToolbarControl };

enum class TimerAction {
    StartUpStep,        // splash, Patient List, then the notice and census timers
    CountToReminder,    // counts seconds; every 1800th the discharge reminder
    PollInstructions,   // patients due for discharge instructions
    PollPanicValues,
    PlayPanicSound,
    PollVerifiedResults,
    Blink,              // the main window's blink engine
    CountCensus,
    CheckNotices,       // the discharge-notice check
    Announce,           // the assistant repeats the announcement
    BlinkLabButton,     // the toolbar control's "L" button
    PollLabRelease,
    PollOPDReferrals,
};

struct AlertTimer {
    const char* name;
    TimerOwner owner;
    int interval;            // milliseconds
    bool runsFromStart;      // every other timer starts off
    const char* switchedOn;  // what turns it on
    std::optional<Poll> poll;
    TimerAction action;
};

const std::vector<AlertTimer>& AlertTimers();
// The timer of that owner and name; nullptr for a name the owner does not have.
const AlertTimer* FindAlertTimer(TimerOwner owner, const char* name);

// Turns the timer on or off as the system's Enabled does: turning on a running timer leaves its count as
// it is, turning it off stops it. A missing timer is left alone.
inline void SwitchTimer(QTimer* timer, bool on)
{
    if (!timer)
        return;
    if (!on)
        timer->stop();
    else if (!timer->isActive())
        timer->start();
}

// The discharge reminder comes every this many ticks of its one-second timer (30 minutes).
constexpr int kDischargeReminderTicks = 1800;

}  // namespace session
