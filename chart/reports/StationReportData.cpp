#include "chart/reports/StationReportData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace chart::data {

void StageCensusByStation(const QString& day, const QString& station)
{
    session::Db().Call(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation"), {day, station});
}

void StageDischargeList(const QString& station, const QString& day)
{
    session::Db().Call(QStringLiteral("STATION..Nurse_dischargeList"), {station, day});
}

}  // namespace chart::data
