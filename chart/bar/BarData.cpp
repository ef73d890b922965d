#include "chart/bar/BarData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace chart::data {

namespace {

DepartmentRows Rows(db::Recordset rs)
{
    DepartmentRows rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows.append({rs.Text(QStringLiteral("RevenueID")), rs.Text(QStringLiteral("ItemName"))});
    return rows;
}

}  // namespace

DepartmentRows ChargingDepartments()
{
    return Rows(session::Db().Call(QStringLiteral("PATIENT_DATA..sp_ER_ChargingCodes")).rows);
}

DepartmentRows ClinicalAssessmentDepartments(const QString& idNum, bool allowCash)
{
    return Rows(session::Db().Call(QStringLiteral("STATION..sp_Nurse_Get_Assess_ClinicalDeparment"),
                                   {idNum.trimmed(), allowCash ? 1 : 0}).rows);
}

}  // namespace chart::data
