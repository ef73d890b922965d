#include "session/alerts/AlertTimers.h"

#include <cstring>

namespace session {

const std::vector<AlertTimer>& AlertTimers()
{
    using enum TimerOwner;
    using enum TimerAction;
    static const std::vector<AlertTimer> timers = {
        // Due as soon as the main window has appeared: the nurse who signed in waits for the Patient List,
        // and a second's wait on a clock held it back for nothing.
        {"Timer1", MainWindow, 0, false, "the end of start-up; off at its first tick", std::nullopt, StartUpStep},
        {"TimerDischargeNotice", MainWindow, 1000, false, "start-up at site JXP", Poll::DischargeReminder,
         CountToReminder},
        {"tmrButton", MainWindow, 50, false, "start-up at site OJD; any alert poll that finds rows", std::nullopt, Blink},
        {"tmrComm", MainWindow, 5000, false, "start-up at site OJD", Poll::VerifiedResults, PollVerifiedResults},
        {"tmrDCRInstructions", MainWindow, 60000, false, "switch EREnableDischargeMedication",
         Poll::DischargeInstructions, PollInstructions},
        {"tmrLBAbnormal", MainWindow, 30000, false, "nursing setting ShowLBAbnormal", Poll::PanicValues,
         PollPanicValues},
        {"tmrMerlin", MainWindow, 15000, false, "a notice check that finds notices", std::nullopt, Announce},
        {"tmrNotice", MainWindow, 60000, false, "the start-up step with setting IsShowERDischargeNotice; itself",
         Poll::DischargeNotices, CheckNotices},
        {"tmrPlayPanicValue", MainWindow, 5000, false, "a panic poll that finds rows", std::nullopt, PlayPanicSound},
        {"tmrTotalCurrent", MainWindow, 60000, false, "the start-up step with switch ERShowTotalCurrent",
         Poll::CensusCount, CountCensus},
        {"tmrButton", ToolbarControl, 50, true, "runs from the start", std::nullopt, BlinkLabButton},
        {"tmrLabResults", ToolbarControl, 5000, false, "switch EnableLabResultRelease; its own poll when it finds rows",
         Poll::LabRelease, PollLabRelease},
        {"tmrCheck_OPDCom", ToolbarControl, 25000, false, "its own poll routine (switch EnableOPDCommunicationBtn)",
         Poll::OPDReferrals, PollOPDReferrals},
    };
    return timers;
}

const AlertTimer* FindAlertTimer(TimerOwner owner, const char* name)
{
    for (const AlertTimer& timer : AlertTimers())
        if (timer.owner == owner && std::strcmp(timer.name, name) == 0)
            return &timer;
    return nullptr;
}

}  // namespace session
