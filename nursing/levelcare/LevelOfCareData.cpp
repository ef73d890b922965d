#include "nursing/levelcare/LevelOfCareData.h"

#include "session/shared/database/LoadedRecord.h"
#include "session/shared/database/StationLog.h"
#include "session/shared/database/VisitGuard.h"
#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace nursing::levelcare {

namespace {

const QString kStoredDateForm = QStringLiteral("MM/dd/yyyy");

// The entry of the date (mm/dd/yyyy) and shift, its level as the history showed it; the shift's letter case
// does not count.
modGlobals::LoadedRows EntryOf(const QString& idNum, const QString& date, const QString& shift, const QString& shownLevel)
{
    return modGlobals::LoadedRows::Shown(QStringLiteral("STATION..TBNURSELOC"),
                                         QStringLiteral("IDNUM = ? AND convert(varchar(10),Transdate,101) = ? AND UPPER(Shift) = UPPER(?)"),
                                         {idNum, date, shift}, {{QStringLiteral("LevelOfCare"), shownLevel}});
}

bool IsAdmission(const QString& idNum)
{
    return !idNum.trimmed().endsWith(QLatin1Char('B'));
}

// Whether no entry of the visit has a later date than this one.
bool IsOfLatestDate(db::Connection& conn, const QString& idNum, const QDate& date)
{
    return conn.Open(QStringLiteral("SELECT TOP 1 1 FROM STATION..TBNURSELOC WHERE IDNUM = ? AND Transdate > ?"), {idNum, date}).Eof();
}

}  // namespace

db::Recordset ReadLevelOfCare(const QString& idNum)
{
    return session::Db().Call(QStringLiteral("Station..LoadPxLOC"), {idNum}).rows;
}

WriteOutcome SaveLevelOfCare(db::Connection& conn, const LevelOfCareEntry& e)
{
    const QString date = e.date.toString(kStoredDateForm);
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(e.idNum));
    const modGlobals::LoadedRows entry = EntryOf(e.idNum, date, e.shift, e.edit ? e.loadedLevel : QString());
    if (e.edit) {
        if (e.loadedLevel.trimmed().isEmpty() || !modGlobals::StillAsLoaded(conn, {{entry}}))
            return WriteOutcome::ChangedElsewhere;
        conn.Execute(QStringLiteral("UPDATE STATION..TBNURSELOC SET Transdate = ?, Shift = ?, LevelOfCare = ?, NurseID = ?, "
                                    "StampDate = getdate() WHERE IDNUM = ? AND convert(varchar(10),Transdate,101) = ? AND shift = ?"),
                     {e.date, e.shift, e.level, e.nurse, e.idNum, date, e.shift});
    } else {
        if (!modGlobals::StoredRows(conn, entry).isEmpty())
            return WriteOutcome::Duplicate;
        conn.Execute(QStringLiteral("INSERT INTO STATION..TBNURSELOC (IDNum, Transdate, Shift, LevelOfCare, NurseID, StampDate, RoomID, "
                                    "StationID) VALUES (?, ?, ?, ?, ?, getdate(), ?, ?)"),
                     {e.idNum, e.date, e.shift, e.level, e.nurse, e.roomId, e.stationId});
    }
    if (IsAdmission(e.idNum) && IsOfLatestDate(conn, e.idNum, e.date))
        conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET LevelOfCare = ? WHERE IDNum = ?"), {e.level, e.idNum});
    modGlobals::WriteStationLogRow(conn, e.idNum, QStringLiteral("UPDATE LEVEL OF CARE: ") + e.clickLog, e.nurse, e.station);
    transaction.Commit();
    return WriteOutcome::Done;
}

WriteOutcome DeleteLevelOfCare(db::Connection& conn, const QString& idNum, const QString& date, const QString& shift,
                               const QString& user, const QString& station)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(idNum));
    if (conn.Execute(QStringLiteral("DELETE FROM STATION..TBNURSELOC WHERE IDNUM = ? AND convert(varchar(10),Transdate,101) = ? AND "
                                    "Shift = ?"),
                     {idNum, date, shift}) == 0)
        return WriteOutcome::ChangedElsewhere;
    modGlobals::WriteStationLogRow(conn, idNum, QStringLiteral("DELETE LOC: DATE - ") + date + QStringLiteral("; SHIFT - ") + shift, user, station);
    transaction.Commit();
    return WriteOutcome::Done;
}

}  // namespace nursing::levelcare
