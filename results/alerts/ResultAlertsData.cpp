#include "results/alerts/ResultAlertsData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/StationLog.h"

namespace results::alerts_data {

namespace {

QString Station()
{
    return session::App().session.StationCode;
}

}  // namespace

db::Recordset PanicValues()
{
    return session::Db().Call(QStringLiteral("STATION..GetLBAbnormalResult")).rows;
}

db::Recordset LabResultsOfState(const QString& state)
{
    return session::Db().Call(QStringLiteral("STATION..Nurse_Get_LabResult"), {Station(), state}).rows;
}

QList<ReceivedBefore> AcknowledgeLabResults(db::Connection& conn, const QList<Acknowledgement>& rows, const QString& user,
                                            const QString& station)
{
    QList<ReceivedBefore> before;
    db::Transaction transaction(conn);
    for (const Acknowledgement& row : rows) {
        const db::Recordset answer = conn.Call(QStringLiteral("STATION..SaveLabResultAcknowledgement"),
                                               {row.idNum, row.hospNum, row.labExamId, QStringLiteral("LB"), row.passedOn, user})
                                         .rows;
        // A server whose procedure answers nothing is taken at its word: the row is received.
        if (answer.HasField(QStringLiteral("Received")) && !answer.Eof() && answer.Number(QStringLiteral("Received")) == 0) {
            before.append({row, answer.HasField(QStringLiteral("ReleasedBy")) ? answer.Text(QStringLiteral("ReleasedBy")).trimmed() : QString()});
            continue;
        }
        modGlobals::WriteStationLogRow(conn, row.idNum, QStringLiteral("PX Lab Results Received."), user, station);
    }
    transaction.Commit();
    return before;
}

db::Recordset LabResultsToPrint()
{
    return session::Db().Call(QStringLiteral("STATION..sp_Nurse_Get_LabAutoPrint"), {Station()}).rows;
}

db::Recordset RadiologyResultsToPrint(int kind)
{
    return session::Db().Call(QStringLiteral("STATION..sp_Nurse_Get_RadiologyAutoPrint"), {Station(), kind}).rows;
}

void MarkPrinted(const QString& requestNum, const QString& revenue)
{
    session::Db().Call(QStringLiteral("STATION..sp_Comm_UpdateMasterFile"), {requestNum, revenue});
}

db::Recordset PatientExaminations(const QString& procedure, const QString& hospNum)
{
    return session::Db().Call(procedure, {hospNum}).rows;
}

}  // namespace results::alerts_data
