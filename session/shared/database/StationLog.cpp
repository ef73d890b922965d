#include "session/shared/database/StationLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtDebug>
#include <stdexcept>

#include "components/login/AnsiText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/settings/clsParameters.h"

namespace modGlobals {


namespace {
constexpr int kRemarksLength = 1000;  // STATION..tbStationLogs.Remarks
}

void WriteStationLogRow(db::Connection& conn, const QString& key, const QString& remarks, const QString& user, const QString& station)
{
    conn.Execute(QStringLiteral("Insert Into STATION..tbStationLogs(Idnum,Transdate,Remarks,UserID,Hostname,StationID) "
                                "Values(?,GetDate(),?,?,Host_Name(),?)"),
                 {key, remarks.left(kRemarksLength), user, station});
}

void WriteStationLog(const QString& key, const QString& remarks, const QString& user, const QString& station)
{
    try {
        WriteStationLogRow(session::Db(), key, remarks, user, station);
    } catch (const std::exception& error) {
        // The action itself has succeeded; a lost audit row must not undo or stop it.
        qWarning("Station log row not written: %s", error.what());
    }
}

void WriteERLogFile(const QString& text)
{
    if (!session::Switches().ActivateWriteToLog())
        return;
    const QString folder = QDir(session::ProgramFolder()).filePath(QStringLiteral("temp"));
    CreateFolderQuietly(folder);
    RefreshServerDate();
    const QDateTime now = session::App().session.ServerNow;
    const QString path =
        QDir(folder).filePath(QStringLiteral("ERLogs ") + now.toString(QStringLiteral("MM.dd.yyyy")) + QStringLiteral(".txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw std::runtime_error(QStringLiteral("Cannot write the ER log file %1: %2").arg(path, file.errorString()).toStdString());
    const QString line = text + QLatin1Char('(') + now.toString(QStringLiteral("M/d/yyyy h:mm:ss AP")) + QStringLiteral(")\r\n");
    if (file.write(components::ansi::Encode(line)) < 0)
        throw std::runtime_error(QStringLiteral("Cannot write the ER log file %1: %2").arg(path, file.errorString()).toStdString());
}

void CreateFolderQuietly(const QString& path)
{
    QDir().mkpath(path);
}

}  // namespace modGlobals
