#pragma once
#include <QString>
#include <QVariantList>

#include "platform/db/Recordset.h"

namespace db {
class Connection;
}

// The statements of the assessment windows, each on the connection it is given (the caller's
// transaction), every value bound.
namespace assessment::data {

// One line of an assessment (PATIENT_DATA..sp_ER_AssessmentEntry, 12 values, or 14 with remarks and specimen).
void EnterAssessmentLine(db::Connection& conn, const QVariantList& values);
// This workstation's slip lines replaced by those of the number (PATIENT_DATA..sp_ER_PrintAssessment).
void PrintAssessment(db::Connection& conn, const QString& assessmentNumber);
// The lines of a visit, or of the walk-ins under 'CASH', with their status (PATIENT_DATA..sp_ER_AssessmentStatus).
db::Recordset AssessmentStatus(db::Connection& conn, const QString& account);
// The visit's lines for the clinical departments' list, with their remarks
// (STATION..sp_Nurse_Clinical_AssessmentStatus, station 'ER').
db::Recordset ClinicalAssessmentStatus(db::Connection& conn, const QString& IdNum);
// The specimens a laboratory exam may be done on: Code, Description (STATION..sp_Nurse_GetLabExam_Specimen).
db::Recordset LabExamSpecimens(db::Connection& conn, const QString& examId);
// The revocation of one line by the caller's procedure: (account, key, user, reason).
void RevokeAssessmentLine(db::Connection& conn, const QString& procedure, const QVariantList& values);

}  // namespace assessment::data
