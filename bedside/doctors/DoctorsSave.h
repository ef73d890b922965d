#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// The doctors window's save: the stay's doctor codes and their station log line, in one transaction.
namespace bedside {

struct DoctorsValues {
    QString idNum;
    bool admission = false;
    int codesSent = 10;  // 10, 17 or 27 (CodesToSend)
    QStringList codes;   // the 27 slots' codes as shown
    // Per slot: the code the load put there, or nothing when the load left the slot unfilled (a visit's
    // codes with Doc1AttendingDR off, the slots the fallback list does not read). An unfilled slot that is
    // still empty goes as NULL, which the server takes as "unchanged", so its stored doctor is kept.
    QList<bool> loaded;
    QStringList loadedCodes;
    // How the admission's further doctors were read at load, to read them the same way again.
    bool fromDoctorList = true;
    bool has3rd4th = false;
    QString user;     // the validated user
    QString station;  // "ER"
};

// Refuses (SaveRefused) when a slot the window loaded holds another doctor now; else sends the codes and
// writes the log line, both or neither.
void SaveDoctors(db::Connection& conn, const DoctorsValues& values);

// The codes the window loads into each slot, read from what is stored now: the admission's own columns
// and its doctor list, or the visit's doctors 1 to 5. Slots the chosen list does not give are empty.
QStringList StoredDoctorCodes(db::Connection& conn, const QString& idNum, bool admission, bool fromDoctorList, bool has3rd4th);

}  // namespace bedside
