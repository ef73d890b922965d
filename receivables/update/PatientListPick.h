#pragma once
#include <QString>
#include <memory>
#include <optional>

// The Patient List's pick, which the receivable search takes over while it picks accounts for late charges
// (the ledger and the request status it turns on print the picked account), and which Receivable Update
// gives back when it closes: the commands after it act on the patient highlighted in the list again.
namespace receivables {

class PatientListPick {
public:
    // Before a search: keeps the program's current patient, unless it is still what the last search left.
    void BeforeSearch();
    // After it: notes what the search left as the current patient.
    void AfterSearch();
    // The search's pick declined by the window (it keeps the account it shows): the current patient is again
    // what it was before that search.
    void DeclineSearch();
    // Gives the kept pick back, unless the nurse has picked another patient since the last search.
    void GiveBack();

private:
    // The values of the current patient that the search writes.
    struct Values {
        QString HospNum, IdNum, PatientName, Address, AdmissionDate, DischargeDate, AccountNumber, Company;
        qint16 ListRow = 0;
        qint16 PatientListPosition = 0;
    };
    static Values Now();
    static bool SamePick(const Values& a, const Values& b);

    std::optional<Values> kept_;
    std::optional<Values> left_;
    // The current patient as the last search found it, and what the search before it had left.
    struct SearchStart;
    std::shared_ptr<const SearchStart> before_;
};

}  // namespace receivables
