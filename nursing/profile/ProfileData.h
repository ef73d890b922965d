#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <stdexcept>

#include "platform/db/Recordset.h"
#include "session/core/Refusal.h"
#include "session/shared/database/LoadedRecord.h"
#include "session/shared/database/SavedBoxes.h"

namespace db {
class Connection;
}

// Every statement of the patient profile and its CF4 checklist. Values are bound; the readers answer the
// first row the server returns, or an empty recordset.
namespace nursing::profile::data {

db::Recordset Allergies(db::Connection& conn, const QString& hospNum);
db::Recordset NurseProfile(db::Connection& conn, const QString& hospNum, const QString& idNum);
// The family, past and social history texts of the patient's latest saved profile of any visit.
db::Recordset CarriedForwardTexts(db::Connection& conn, const QString& hospNum, bool admission);
// An admission's newest vital-sign record with the admission's height and weight.
db::Recordset AdmissionVitals(db::Connection& conn, const QString& idNum);
db::Recordset VisitHistory(db::Connection& conn, const QString& idNum);
// The six texts of the history row; an admission's history of the present illness falls back to the ER
// visit's that led to it.
db::Recordset HistoryTexts(db::Connection& conn, const QString& idNum, bool admission);
db::Recordset PreviousAdmissions(db::Connection& conn, const QString& hospNum);
db::Recordset CF4Conditions(db::Connection& conn, const QString& idNum);

// One CF4 condition row as the checklist stores it.
struct ConditionRow {
    QString area;
    QString finding;
    QString index;
    QString text;
};

// What one profile save writes. Empty optionals are not written.
struct ProfileSave {
    QString hospNum;
    QString idNum;
    bool admission = false;
    std::array<QString, 12> allergyCodes;
    QString allergyOthers;
    QStringList profileValues;  // the nurse-profile procedure's 29 or 46 values, in order
    std::optional<std::array<QString, 10>> visitVitals;  // BP, PR, RR, temp, O2, weight, height, pain, pain scale, GCS
    QString admDiagnosis;
    QString chiefComplaints;
    std::array<QString, 3> chiefComplaintIds;  // ER visits only
    QString briefHistory;
    QString physicalExamination;
    QString courseWard;
    QString immunizationStatus;
    QString growthDevHistory;
    QString admImpression;
    std::optional<QList<ConditionRow>> cf4;  // the visit's whole checklist, replacing what is stored
};

// The save's typed boxes with the columns they are written in: the nurse profile's texts by their place
// among its values, the history row's texts, and the checklist's typed findings.
QList<modGlobals::SavedBox> ProfileBoxes(const ProfileSave& save);

// What is stored now of everything a profile save replaces: the patient's allergies, the visit's nurse
// profile, the history row's columns the save writes, and (withCF4) the visit's checklist.
using StoredProfile = modGlobals::LoadedRecord;
// Read it before the page reads what it shows, so that no change slips in between.
StoredProfile ReadStoredProfile(db::Connection& conn, const QString& hospNum, const QString& idNum, bool admission, bool withCF4);
// The visit's checklist alone, for the checklist's own save.
StoredProfile ReadStoredChecklist(db::Connection& conn, const QString& idNum);

// The save was refused: another workstation changed the profile since the page loaded it. Nothing was written;
// Text() is what the page tells.
class ProfileChangedElsewhere : public session::Refusal {
public:
    ProfileChangedElsewhere();
};

// Writes the allergies, the nurse profile, the visit's vitals, the history row and the CF4 checklist in
// one transaction: all of it or, on any error (which reaches the caller), none of it. The visit's guard
// refuses a revoked registration (VisitRefused); with `loaded`, what is stored is then compared with it
// (ProfileChangedElsewhere when it differs). Answers what is stored once the save is written, read in the
// same transaction: the next save's `loaded`.
StoredProfile SaveProfile(db::Connection& conn, const ProfileSave& save, const std::optional<StoredProfile>& loaded = std::nullopt);
// The checklist alone, in its own transaction, refused as the profile's save is.
void SaveCF4(db::Connection& conn, const QString& idNum, const QList<ConditionRow>& rows,
             const std::optional<StoredProfile>& loaded = std::nullopt);

}  // namespace nursing::profile::data
