#include "nursing/vitals/VitalSignsData.h"

#include "components/login/CurrentUser.h"
#include "components/visits/WardTasks.h"
#include "session/shared/database/LoadedRecord.h"
#include "session/shared/database/StationLog.h"
#include "session/shared/database/VisitGuard.h"
#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "session/core/ProgramState.h"

namespace nursing::vitals {

namespace {

const QString kUpdate = QStringLiteral(
    "UPDATE STATION..tbNurseVitalSigns SET TRANSDATE = ?, BP = ?, TEMPERATURE = ?, PULSERATE = ?, RESPRATE = ?, NInitial = ?, "
    "O2Sat = ?, Protocol = ?, ProcItemID = ? WHERE TransNum = ? AND IDNUM = ?");

// The record as the list showed it, each value in the column the edit rewrites (the author, set to whoever
// signs the edit, and the protocol's code, which follows its name, aside).
modGlobals::LoadedRows AsListed(const ListedVitalSign& listed, const QString& idNum)
{
    return modGlobals::LoadedRows::Shown(QStringLiteral("STATION..tbNurseVitalSigns"), QStringLiteral("TransNum = ? AND IDNum = ?"),
                                         {listed.transNum.trimmed(), idNum.trimmed()},
                                         {{QStringLiteral("TransDate"), db::dates::Parse(listed.taken)},
                                          {QStringLiteral("BP"), listed.bloodPressure},
                                          {QStringLiteral("Temperature"), listed.temperature},
                                          {QStringLiteral("RespRate"), listed.respRate},
                                          {QStringLiteral("PulseRate"), listed.pulseRate},
                                          {QStringLiteral("O2Sat"), listed.o2Sat},
                                          {QStringLiteral("Protocol"), listed.profileText}});
}

}  // namespace

db::Recordset ReadVitalSigns(const QString& idNum)
{
    const session::ProgramState& app = session::App();
    return app.components.NurseRequestList->GetRequests(app.session.CurrentUser->ConnectionString(), idNum, QStringLiteral("4"));
}

QList<modGlobals::SavedBox> VitalSignBoxes(const VitalSignReading& r)
{
    const QString records = QStringLiteral("STATION..tbNurseVitalSigns");
    return {{QStringLiteral("Blood Pressure"), records, QStringLiteral("BP"), r.bloodPressure},
            {QStringLiteral("Temperature"), records, QStringLiteral("Temperature"), r.temperature},
            {QStringLiteral("Respiratory Rate"), records, QStringLiteral("RespRate"), r.respRate},
            {QStringLiteral("Pulse Rate"), records, QStringLiteral("PulseRate"), r.pulseRate},
            {QStringLiteral("Oxygen Saturation"), records, QStringLiteral("O2Sat"), r.o2Sat}};
}

void SaveNewVitalSign(db::Connection& conn, const VitalSignReading& r)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(r.idNum));
    conn.Call(QStringLiteral("STATION..Nurse_UpdateVitalSigns"),
              {r.idNum, r.taken, r.bloodPressure, r.temperature, r.pulseRate, r.respRate, r.nurse, r.o2Sat, r.profileText, r.profileCode,
               QStringLiteral("DONE"), QStringLiteral("")});
    conn.Call(QStringLiteral("STATION..sp_Update_MarkerForMonitor"),
              {r.idNum, r.bloodPressure, r.temperature, r.pulseRate, r.respRate, r.nurse, r.profileText, r.profileCode,
               QStringLiteral("DONE")});
    transaction.Commit();
}

WriteOutcome SaveEditedVitalSign(db::Connection& conn, const VitalSignReading& r, const ListedVitalSign& listed, bool byAuthor,
                                 const QString& station)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(r.idNum));
    if (!modGlobals::StillAsLoaded(conn, {{AsListed(listed, r.idNum)}}))
        return WriteOutcome::ChangedElsewhere;
    if (byAuthor && !IsOwnVitalSign(conn, listed.transNum, r.idNum, r.nurse))
        return WriteOutcome::NotAuthor;
    conn.Execute(kUpdate, {db::dates::Parse(r.taken), r.bloodPressure, r.temperature, r.pulseRate, r.respRate, r.nurse, r.o2Sat,
                           r.profileText, r.profileCode, listed.transNum.trimmed(), r.idNum.trimmed()});
    const QString remarks = QStringLiteral("UPDATE VITAL SIGNS: ") +
                            QStringList{listed.transNum, r.taken, r.bloodPressure, r.temperature, r.pulseRate, r.respRate, r.o2Sat,
                                        r.profileText, r.profileCode}
                                .join(QLatin1Char(';'));
    modGlobals::WriteStationLogRow(conn, r.idNum, remarks, r.nurse, station);
    transaction.Commit();
    return WriteOutcome::Done;
}

WriteOutcome DeleteVitalSign(db::Connection& conn, const QString& transNum, const QString& idNum, const QString& user,
                             const QString& station, bool byAuthor)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(idNum));
    if (byAuthor && !IsOwnVitalSign(conn, transNum, idNum, user))
        return WriteOutcome::NotAuthor;
    if (conn.Execute(QStringLiteral("DELETE STATION..TBNURSEVITALSIGNS WHERE TransNum = ? AND IDNum = ?"), {transNum.trimmed(), idNum.trimmed()}) ==
        0)
        return WriteOutcome::ChangedElsewhere;
    modGlobals::WriteStationLogRow(conn, idNum, QStringLiteral("DELETE VITAL SIGNS: ") + transNum, user, station);
    transaction.Commit();
    return WriteOutcome::Done;
}

bool IsOwnVitalSign(db::Connection& conn, const QString& transNum, const QString& idNum, const QString& employee)
{
    try {
        // Inside a save's transaction the record stays locked for the write that follows.
        return !conn.Open(QStringLiteral("SELECT TOP 1 1 FROM STATION..TBNURSEVITALSIGNS WITH (UPDLOCK, HOLDLOCK) WHERE TRANSNUM = ? and IDNUM = ? "
                                         "and NInitial = ?"),
                          {transNum.trimmed(), idNum, employee})
                    .Eof();
    } catch (...) {
        return false;
    }
}

}  // namespace nursing::vitals
