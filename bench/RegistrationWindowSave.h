#pragma once
#include <QString>
#include <memory>

namespace db {
class Connection;
}
namespace ui {
class Script;
}

// The registration window's whole save, as a clerk runs it: Save clicked on a window with a new patient
// typed in, its guards, the user's validation (answered at once), the transaction with the window's own
// steps (audit trail, ER log file, site panel and extras), the station log and "Saved Successfully".
namespace bench {

class RegistrationWindowSave {
public:
    // A session on the connection as the program's start-up leaves it: a signed-in user, the hospital's
    // settings and switches, the family's components; the program folder (where the ER log file goes) in
    // folder. The data sheet, a report shown after the save, is switched off; the ER log file on.
    RegistrationWindowSave(db::Connection& conn, const QString& folder);
    ~RegistrationWindowSave();

    // Opens the window for entry with the nth new patient typed in and painted (not part of the save).
    void Type(int n);
    // Clicks Save on the typed window; false (with the reason on standard error) when it did not save.
    bool Save();

private:
    // Each run's patients are new persons, in a file that keeps the earlier runs' ones.
    QString run_;
    std::unique_ptr<ui::Script> clerk_;
    int unscripted_ = 0;
};

}  // namespace bench
