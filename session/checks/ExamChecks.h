#pragma once
#include <QDateTime>
#include <QString>

class QAbstractButton;

// The exam checks of the request windows: how many of an exam one line may hold, the specimen of a
// laboratory exam and the Routine/STAT preset of a laboratory request.
namespace modGlobals {

// The largest quantity one line may hold: an exam that is a procedure of open quantity allows its MaxQty
// (1 when none is kept); any other exam, and one missing from its catalogue, allows 1.
double GetLabExamMaxQty(const QString& examCode);
double GetXrayExamMaxQty(const QString& examCode);
double GetUltraExamMaxQty(const QString& examCode);

// The laboratory exam's specimen: with one specimen its description, its code in specimenCode and in
// SpecimenCode; with none "None" and the code "0"; with several empty texts, and MultipleSpecimens tells
// the request-details window to have the user pick one.
QString GetLabExamSpecimen(const QString& examCode, QString& specimenCode);

// What the Routine/STAT buttons of a laboratory request start as.
enum class StatPreset {
    StatEnabled,     // the exam is always STAT: STAT selected and enabled
    RoutineEnabled,  // the exam is always routine: Routine selected and enabled
    Stat,            // STAT selected: a Sunday, or past 17:00
    RoutineCleared,  // Routine not selected, so that the user picks one
};
// The exam's stat flag ("Y", "N" or anything else, compared exactly) and the server's clock decide. Sunday
// is Sunday whatever day the server's week starts on; 17:00:00 itself is not yet past 17:00.
StatPreset DecideStatPreset(const QString& stat, const QDateTime& serverNow, bool disableSunday5PMStat);
// Presets the request-details window's Routine and STAT buttons for the laboratory exam from its catalogue
// row and the server's clock; an exam missing from the catalogue leaves them as they are.
void SetLabStatOption(const QString& examCode, QAbstractButton& routine, QAbstractButton& stat);

// Whether a request for the stay may start as STAT (with the nursing setting ERClinicalDFSTAT on): always,
// except for an admission (no ER or out-patient visit) at site PEVLO.
bool IsStatPresetAllowed(const QString& idNum);

}  // namespace modGlobals
