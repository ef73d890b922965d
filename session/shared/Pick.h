#pragma once
#include <QtGlobal>

#include "session/core/ProgramState.h"
#include "session/shared/Stay.h"

// The pick: the patient and stay every command of the main window acts on, the last one picked in a patient
// list or a look-up. It is one patient's, every value of it: WritePick writes it whole, from one source, and
// nothing else writes any part of it.
namespace session {

struct Pick {
    CurrentPatientValues patient;
    // The Patient List row the pick stands on (PatientListPosition); 0 for a pick of no Patient List row.
    qint16 listPosition = 0;
};

// Which write of the pick is the pick now: each write gives a new mark.
using PickMark = quint64;

// Makes `pick` the pick, every value of it. Answers the mark of this write.
PickMark WritePick(const Pick& pick);

// The mark of the pick as it stands.
PickMark CurrentPickMark();

// The pick as it stands, for the places that open a window or make a stay of it.
Pick PickNow(PickKey key);

// The visit the chart opens on next (ChartPatient): written by whoever opens the chart, read only by it.
void WriteChartVisit(const QString& idNum, const QString& hospNum);

// A window that takes the pick over (a search whose pick the commands then act on) keeps the pick it
// found and gives it back when it is done: written back whole, unless the pick has been written since the
// write marked `since` (the nurse has picked another patient meanwhile, who stays picked).
void GiveBackPick(const Pick& kept, PickMark since);

// A stay loaded afresh (a header load): when it is of the pick's own visit, the pick takes the stay's values
// (the values a header load adds: doctor, address, station, membership, rate letter, dates) and stays whole;
// a stay of any other visit leaves the pick as it is.
void RefreshPick(const StayValues& stay);

}  // namespace session
