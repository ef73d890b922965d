#include "requests/RequestData.h"

#include "platform/db/Connection.h"
#include "session/shared/ProgramState.h"

namespace requests::data {

QList<Specimen> LabExamSpecimens(const QString& examCode)
{
    db::Recordset rs = session::Db().Call(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), {examCode.trimmed()}).rows;
    QList<Specimen> specimens;
    for (; !rs.Eof(); rs.MoveNext())
        specimens.append({rs.Text(QStringLiteral("Code")), rs.Text(QStringLiteral("Description"))});
    return specimens;
}

void SaveTransplantAndDialysis(db::Connection& conn, const QString& IdNum, const QString& transplantCode,
                               const QString& dialysisCode)
{
    conn.Call(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"), {IdNum, transplantCode, dialysisCode, QStringLiteral("I")});
}

}  // namespace requests::data
