#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include "patients/lookups/PatientIndexData.h"

namespace PersonFinder {
struct PersonData;
}

// The operation patient index's rules that need no window: the list's columns, the name shown, when "New
// Procedure" is offered and the CF4 entry's title.
namespace operating_room {

// The columns of the operations list read by position.
namespace index {
constexpr int IdNum = 0;
constexpr int RefNum = 2;
constexpr int ProcedureID = 3;
constexpr int ProcedureName = 4;
constexpr int OperatingNum = 6;
}  // namespace index

// The eight columns' widths in twips; zero hides a column (the charge reference too, when operations are
// recorded without a posted charge).
QList<int> IndexColumnTwips(bool clinicalOperationWithNoPostCharge);

// The person the patient component found, as the index shows it, with the age on that day.
patients::PersonHeader IndexPerson(const PersonFinder::PersonData& person, const QDate& today);

// Whether the window offers "New Procedure" as it is shown.
bool NewProcedureOffered(bool clinicalOperationWithNoPostCharge, const QString& idNum);

// Whether the Patient List's visit may take a new operation of the person the box shows: the visit is open
// (activeHospNum is its person's number, empty when it is not open), the box holds what the last look-up
// found, and that is the visit's person.
bool VisitBelongsToPerson(const QString& activeHospNum, const QString& lookedUp, const QString& boxText);

// The CF4 entry's title for a patient and visit.
QString CF4EntryTitle(const QString& patientName, const QString& idNum);

}  // namespace operating_room
