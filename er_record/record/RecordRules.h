#pragma once
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>

// The ER record's decisions that need no window: the discharge date check, which categories are
// deaths, the classification a category brings along, when the transfer time is written, when the
// person's death record is removed, the precaution colours and the discharge cut-off.
namespace er_record {

// The discharge date box's text as shown ("mm/dd/yyyy", blanks where nothing is typed) is a date no
// earlier than the visit's admission day and no later than the server's day.
bool DischargeDateValid(const QString& shownText, const QDate& admissionDate, const QDateTime& serverNow);
// The box holds a complete date: ten characters once its blanks are cut.
bool DischargeDateComplete(const QString& shownText);
// What the box shows when emptied.
inline const QString kEmptyDischargeDate = QStringLiteral("  /  /    ");

// Outside VQ, "D.O.A / Natural Death" and "Died" are the categories that bring the death details.
bool IsDeathCategory(const QString& site, int category);
// At BRLO, "D.O.A" and "Expired" among the classification options.
bool IsBRLODeathClass(int erClass);
// With ERAdmDcrDisposition on: the classification a category selects after selecting class 0.
int ClassForCategory(const QString& site, int category);

// The transfer date and time is written (rather than NULL) for a referral (class 7), or, at TOVE or in a
// seafarer hospital, for "To OR" (class 4).
bool WritesTransferTime(const QString& site, bool seafarer, bool class7Chosen, bool class4Chosen);

// A save whose death tab is hidden removes the person's death record: only while ShowDeathInfo is on,
// at BRLO when neither BRLO death class is chosen, elsewhere but VQ when "D.O.A / Natural Death" is not.
bool ClearsDeathRecord(const QString& site, bool showDeathInfo, bool category1Chosen, bool brloDeathChosen);

// A catalogue colour: the text's leading number, rounded, as a colour value with blue highest; a text
// that begins with no number is black.
QColor PrecautionColour(const QString& text);

// The daily discharge window of CutOffDcrNotBilled ("hh:mm|hh:mm") against the server's "hh:mm": false
// inside the window (its ends included), true outside it or when the setting names no window.
bool CheckDischargeCutOff(const QString& setting, const QString& serverTime);

}  // namespace er_record
