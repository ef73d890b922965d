#pragma once
#include <QSet>
#include <QVariant>
#include <functional>
#include <vector>

// The polls of the alert timers: what each asks the server and how its answer reads, as one table, and
// the frame every poll runs in.
namespace session {

enum class Poll {
    DischargeReminder,      // ER patients due for discharge (the 30-minute reminder)
    DischargeInstructions,  // patients of the station due for discharge instructions
    PanicValues,            // panic or abnormal laboratory values
    VerifiedResults,        // verified results waiting for automatic printing
    CensusCount,            // the number of current ER patients
    DischargeNotices,       // discharge notices waiting for the ER
    LabRelease,             // the station's laboratory results waiting for release
    OPDReferrals,           // patients sent from the outpatient department
};

struct PollDesign {
    Poll poll;
    const char* procedure;   // called by name; its arguments are bound
    bool stationArgument;    // the station code goes first
    const char* state;       // a fixed argument after it, or nullptr
    const char* column;      // the column of the first row the poll reads; nullptr: rows or none
};

const std::vector<PollDesign>& Polls();
const PollDesign& DesignOf(Poll poll);

struct PollReading {
    bool rows = false;  // the result has a row
    bool counted = false;  // the poll reads a column
    QVariant value;        // the column in the first row; invalid without a row
    // What the alert shows for: rows for a poll that only asks for rows, a count above 0 for the
    // others. The census count shows whatever number comes back.
    bool Found() const;
};

// Runs the poll's statement on the session connection; a database error reaches the caller.
PollReading ReadPoll(Poll poll);

enum class PollOutcome {
    Done,     // the poll ran and its reading was applied
    Skipped,  // the session connection is inside an open transaction (or there is none): the next tick polls
    Failed,   // the server answered an error
};

// The frame the polls of one owner share. A poll never runs inside a transaction that another handler
// holds open on the session connection (a registration being saved, say): its statements would join
// that transaction and keep its locks waiting. A failing poll shows the standard error box once, when it
// starts failing; its timer goes on, and the first success ends the failure, so the next error shows again.
class PollRunner {
public:
    PollOutcome Run(Poll poll, const std::function<void(const PollReading&)>& apply);
    bool Failing(Poll poll) const { return failing_.contains(int(poll)); }
    // The failure the poll would report has been shown by its caller: the poll counts as failing.
    void FailureShown(Poll poll) { failing_.insert(int(poll)); }

private:
    QSet<int> failing_;
};

}  // namespace session
