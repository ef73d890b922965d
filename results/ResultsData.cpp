#include "results/ResultsData.h"

#include "components/login/CurrentUser.h"
#include "components/visits/WardTasks.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "session/core/ProgramState.h"

namespace results::data {

db::Recordset RadiologyList(const QString& idNum, const QString& kind)
{
    session::ProgramState& app = session::App();
    if (!app.components.NurseResultList)
        throw db::DbError(QStringLiteral("The ward-task results list is not available."));
    return app.components.NurseResultList->GetResults(app.session.CurrentUser->ConnectionString(), idNum, kind);
}

std::optional<QString> Interpretation(RadiologyDepartment department, const QString& requestNum)
{
    QString sql;
    switch (department) {
    case RadiologyDepartment::Xray:
        sql = QStringLiteral("SELECT Interpretation FROM RADIOLOGY..tbXRResult WHERE RequestNum = ?");
        break;
    case RadiologyDepartment::Ultrasound:
        sql = QStringLiteral("SELECT U.Interpretation FROM RADIOLOGY..tbUlResult U "
                             "INNER JOIN BUILD_FILE..tbCoUltraExam E ON U.ItemCode = E.UltraExamID WHERE U.RequestNum = ?");
        break;
    case RadiologyDepartment::CT:
        sql = QStringLiteral("SELECT Interpretation FROM RADIOLOGY..tbCTResult WHERE RequestNum = ?");
        break;
    }
    const db::Recordset rs = session::Db().Open(sql, {requestNum});
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(QStringLiteral("Interpretation"));
}

db::Recordset DepartmentResults(const QString& procedure, const QString& idNum)
{
    return session::Db().Call(procedure, {idNum}).rows;
}

db::Recordset StandardPrintRecord(const QString& requestNum, int kind)
{
    return session::Db().Call(QStringLiteral("STATION..sp_Nurse_Get_RadiologyResults"), {requestNum, kind}).rows;
}

db::Recordset OtherFormPrintRecord(const QString& kind, const QString& requestNum)
{
    return session::Db().Call(QStringLiteral("STATION..spNurse_Get_RadioResultInquiry"), {kind, requestNum}).rows;
}

namespace {

db::Params AsParams(const QStringList& texts)
{
    db::Params params;
    for (const QString& text : texts)
        params.append(text);
    return params;
}

}  // namespace

void StoreStandardPrint(db::Connection& conn, const QString& userId, const QString& admission, const QStringList& arguments)
{
    db::Transaction transaction(conn);
    // Where the scratch table keeps each line's workstation, the same user printing at another station keeps
    // the lines that station is about to print.
    if (db::ServerHasColumn(conn, QStringLiteral("RADIOLOGY..tbRadioResult"), QStringLiteral("WorkStation")))
        conn.Execute(QStringLiteral("DELETE FROM RADIOLOGY..tbRadioResult WHERE UserID = ? AND AdmNum = ? AND WorkStation = HOST_NAME()"),
                     {userId, admission});
    else
        conn.Execute(QStringLiteral("DELETE FROM RADIOLOGY..tbRadioResult WHERE UserID = ? AND AdmNum = ?"), {userId, admission});
    conn.Call(QStringLiteral("RADIOLOGY..SPRADIO_ResultPrint"), AsParams(arguments));
    transaction.Commit();
}

void StoreOtherFormPrint(db::Connection& conn, const QStringList& arguments)
{
    db::Transaction transaction(conn);
    conn.Call(QStringLiteral("RADIOLOGY..spRadio_ResultPrint"), AsParams(arguments));
    transaction.Commit();
}

db::Recordset LabResultList(const QString& idNum)
{
    return RadiologyList(idNum, QStringLiteral("4"));
}

db::Recordset LabTabularMaxCol(const QString& admissionNumber)
{
    return session::Db().Call(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_MaxCol"), {admissionNumber.trimmed()}).rows;
}

db::Recordset LabTabularNormalValues(const QString& admissionNumber)
{
    return session::Db().Call(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_NormalValues"), {admissionNumber.trimmed()}).rows;
}

db::Recordset HeartResults(const QString& idNum)
{
    return session::Db().Call(QStringLiteral("STATION..Nurse_GetHrt"), {idNum}).rows;
}

db::Recordset HeartPackageExams(const QString& idNum, const QString& requestNum)
{
    return session::Db().Call(QStringLiteral("STATION..sp_Nurse_HS_Result_PackageExams"), {idNum.trimmed(), requestNum.trimmed()}).rows;
}

db::Recordset HeartLogBook(const QString& requestNum)
{
    return session::Db().Open(QStringLiteral("SELECT FormType, TreadmillType FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"), {requestNum});
}

}  // namespace results::data
