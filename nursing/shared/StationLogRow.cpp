#include "nursing/shared/StationLogRow.h"

#include "platform/db/Connection.h"

namespace nursing {

namespace {
constexpr int kRemarksLength = 1000;  // STATION..tbStationLogs.Remarks
}

void WriteLogRow(db::Connection& conn, const QString& idNum, const QString& remarks, const QString& user, const QString& station)
{
    conn.Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum,Transdate,Remarks,UserID,Hostname,StationID) "
                                "VALUES (?,GetDate(),?,?,Host_Name(),?)"),
                 {idNum, remarks.left(kRemarksLength), user, station});
}

}  // namespace nursing
