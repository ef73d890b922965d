#pragma once
#include <optional>

#include "session/shared/Pick.h"

// The pick (the current patient), which the receivable search takes over while it picks accounts for late
// charges (the ledger and the request status it turns on print the picked account), and which Receivable
// Update gives back when it closes: the commands after it act on the patient picked before it again.
namespace receivables {

class PatientListPick {
public:
    // Before a search: keeps the pick, unless it is still what the last search left.
    void BeforeSearch();
    // After it: notes what the search left as the pick.
    void AfterSearch();
    // The search's pick declined by the window (it keeps the account it shows): the pick is again what it
    // was before that search.
    void DeclineSearch();
    // Gives the kept pick back, whole, unless the nurse has picked another patient since the last search.
    void GiveBack();

private:
    struct Kept {
        session::Pick pick;
        session::PickMark mark = 0;
    };
    static Kept Now();

    std::optional<Kept> kept_;
    // The mark of the pick the last search left.
    std::optional<session::PickMark> left_;
    // The pick as the last search found it, and what the search before it had left.
    std::optional<Kept> before_;
    std::optional<session::PickMark> leftBefore_;
};

}  // namespace receivables
