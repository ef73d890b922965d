#pragma once
#include <QString>

#include "session/shared/Stay.h"

// Picking a patient from a row of the Patient List: the current patient's values from the person and
// the admission or visit of the row, and the menu items that follow.
namespace patients {

enum class PickResult {
    EmptyRow,  // the row holds no patient (an empty list): nothing picked
    Picked,
    NotFound,  // the admission or visit is not there any more: nothing picked, after "No records found."
};

// Makes the row's patient the current patient (the row click). Every value of the pick comes from this
// row's patient: a value the look-ups do not give is left empty, never another patient's. Database
// errors reach the caller, with nothing picked.
PickResult PickPatient(int row, const QString& hospNum, const QString& idNum, bool inPatients);

// A look-up's pick (the ER patient index): makes that visit or admission (by its number's letter) the
// current patient, every value of it as the row click sets them, with no Patient List row; the list's
// menus stay as they are. Database errors reach the caller, with nothing picked.
PickResult PickVisit(const QString& hospNum, const QString& idNum);

// The stay of the current pick, for a window a command opens on it: the pick's values and the Patient
// List's In/Out mode as they stand now. The window keeps it; a later click in the list changes nothing of it.
session::StayValues PickedStay(session::PickKey key);

// Forgets the current patient's pick: the numbers, the row and every value the pick sets. The patient type
// a list's reload gives the empty pick is the one value it may hold.
void ClearPick(const QString& patientType = QString());

}  // namespace patients
