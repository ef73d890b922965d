#pragma once
#include <QString>
#include <memory>

#include "bench/RawSqlite.h"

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
    // How long the last save's signing took: the clerk's user ID and access code typed into the validation and
    // OK pressed, the server checking the code by its key derivation.
    double LastSignMilliseconds() const { return double(signNs_) / 1e6; }

private:
    // Each run's patients are new persons, in a file that keeps the earlier runs' ones.
    QString run_;
    std::unique_ptr<ui::Script> clerk_;
    int unscripted_ = 0;
    qint64 signNs_ = 0;
};

// The floor of that whole save: every statement the window's save runs on the embedded server, one for
// one, as raw SQLite on a handle of its own (each translated and prepared once, the program's durability),
// with the values the window writes: before the transaction the duplicate-person query, the server's clock
// read by the birth-date check and the seven catalogue look-ups of the validation, and the clerk's signing as
// the server checks it (her row read, her access code's key derived and compared; timed apart, as the
// window's is, so that both sides go on from where the derivation leaves the processor); then, in one
// transaction, the person's number drawn (passed over while a person holds it) and the zip code's town
// read, the person's row, the admission and ER numbers, the clock read for the ER log file, the patient
// type's look-up, the visit's three rows, the person's further row (tbMaster2), the person's other data, the dependents, the guard on the two
// newer columns and the seven extras, the ER fee's price, slip number (drawn, then checked unused) and
// line; after the commit the station log's row, on its own. The slip number is drawn as the program draws
// it, the counter moved and then read: an UPDATE that answered the value would cost SQLite a statement
// journal, more than the read. Not in it: a savepoint around an embedded server's procedure (this save's
// procedures take none).
class RegistrationWindowFloor {
public:
    explicit RegistrationWindowFloor(const QString& path);
    void Save(int n);
    void Pragma(const QString& pragma) { writer_.Exec(pragma); }
    quint64 StatementsRun() const { return writer_.StatementsRun(); }
    // How long the signings since the last call took, in all (the clerk's row read and her code checked).
    double TakeSignMilliseconds();

private:
    qint64 Draw(const char* counter);

    QString run_;
    RawWriter writer_;
    QString enciphered_;  // the clerk's access code as the validation sends it
    qint64 signNs_ = 0;
};

}  // namespace bench
