#include "nursing/vitals/VitalSignsData.h"

#include "components/login/CurrentUser.h"
#include "components/visits/WardTasks.h"
#include "session/shared/database/StationLog.h"
#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "session/core/ProgramState.h"

namespace nursing::vitals {

namespace {

const QString kUpdate = QStringLiteral(
    "UPDATE STATION..tbNurseVitalSigns SET TRANSDATE = ?, BP = ?, TEMPERATURE = ?, PULSERATE = ?, RESPRATE = ?, NInitial = ?, "
    "O2Sat = ?, Protocol = ?, ProcItemID = ? WHERE TransNum = ? AND IDNUM = ?");

// The record as stored now, in this transaction; no row when it is gone.
db::Recordset StoredRecord(db::Connection& conn, const QString& transNum, const QString& idNum)
{
    return conn.Open(QStringLiteral("SELECT TransDate, BP, Temperature, RespRate, PulseRate, O2Sat, Protocol, NInitial "
                                    "FROM STATION..tbNurseVitalSigns WHERE TransNum = ? AND IDNum = ?"),
                     {transNum.trimmed(), idNum.trimmed()});
}

bool SameMoment(const QString& a, const QString& b)
{
    return db::dates::Parse(a) == db::dates::Parse(b);
}

bool StillAsListed(const db::Recordset& stored, const ListedVitalSign& listed)
{
    return SameMoment(stored.Text(0), listed.taken) && stored.Text(1) == listed.bloodPressure && stored.Text(2) == listed.temperature &&
           stored.Text(3) == listed.respRate && stored.Text(4) == listed.pulseRate && stored.Text(5) == listed.o2Sat &&
           stored.Text(6) == listed.profileText;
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
    const db::Recordset stored = StoredRecord(conn, listed.transNum, r.idNum);
    if (stored.Eof() || !StillAsListed(stored, listed))
        return WriteOutcome::ChangedElsewhere;
    if (byAuthor && stored.Text(7) != r.nurse)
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
        return !conn.Open(QStringLiteral("SELECT TOP 1 1 FROM STATION..TBNURSEVITALSIGNS WHERE TRANSNUM = ? and IDNUM = ? and NInitial = ?"),
                          {transNum.trimmed(), idNum, employee})
                    .Eof();
    } catch (...) {
        return false;
    }
}

}  // namespace nursing::vitals
