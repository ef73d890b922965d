#pragma once
#include <QDateTime>
#include <QString>
#include <QList>
#include <QVariantList>
#include <utility>

// The assessment slip on blank paper, as printed after a save and again from a list of assessments
// entered: 17 values in the slip's order over this workstation's slip lines.
namespace assessment {

struct AssessmentSlipPrint {
    QString number, patientName, hospNum, ageSex, membership, company, room, idNum;
    QString dateText;     // values 8 and 9
    QString doctor, admType;
    QString userName;     // value 12
    QString postedBy, signedBy;  // values 13 and 14
    QString copy;         // "ORIGINAL COPY" or "REPRINTED COPY"
    QString remarks;      // value 16: the clinical departments' remark text, else empty
};

inline const QString kAssessmentSlip = QStringLiteral("Assessment_Slip_BlankForm.rpt");

QVariantList AssessmentSlipValues(const AssessmentSlipPrint& slip);

// The clinical departments' remark text: "FOR " department ": " remarks for each line, joined by ", ".
// Every line adds its part, also one without remarks.
QString AssessmentRemarkText(const QList<std::pair<QString, QString>>& departmentAndRemarks);

// Opens the slip's template with its values and shows it under the caption (zoom 125, no group tree), in
// the modal report window when asked (the caller goes on once it is closed). Errors reach the caller.
void PrintAssessmentSlip(const AssessmentSlipPrint& slip, const QString& caption, bool modal = false);

// The walk-in's slip: its number, the date, the name, "CASH" twice, "ER/OPD", the time, an account
// number (none for a walk-in) and the station, over this workstation's slip lines.
struct WalkInSlipPrint {
    QString number, name;
    QDateTime now;  // the server's time the slip carries
    QString stationDescription;
};

inline const QString kWalkInSlip = QStringLiteral("Assessment_Slip.RPT");

QVariantList WalkInSlipValues(const WalkInSlipPrint& slip);
void PrintWalkInSlip(const WalkInSlipPrint& slip, const QString& caption);

}  // namespace assessment
