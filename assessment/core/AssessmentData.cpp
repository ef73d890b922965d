#include "assessment/core/AssessmentData.h"

#include "platform/db/Connection.h"

namespace assessment::data {

void EnterAssessmentLine(db::Connection& conn, const QVariantList& values)
{
    conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_AssessmentEntry"), values);
}

void PrintAssessment(db::Connection& conn, const QString& assessmentNumber)
{
    conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_PrintAssessment"), {assessmentNumber.trimmed()});
}

db::Recordset AssessmentStatus(db::Connection& conn, const QString& account)
{
    return conn.Call(QStringLiteral("PATIENT_DATA..sp_ER_AssessmentStatus"), {account.trimmed()}).rows;
}

db::Recordset ClinicalAssessmentStatus(db::Connection& conn, const QString& IdNum)
{
    return conn.Call(QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"), {IdNum.trimmed(), QStringLiteral("ER")}).rows;
}

db::Recordset LabExamSpecimens(db::Connection& conn, const QString& examId)
{
    return conn.Call(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), {examId.trimmed()}).rows;
}

void RevokeAssessmentLine(db::Connection& conn, const QString& procedure, const QVariantList& values)
{
    conn.Call(procedure, values);
}

}  // namespace assessment::data
