#include "session/shared/database/StationLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtDebug>
#include <stdexcept>

#include "components/login/AnsiText.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/settings/clsParameters.h"

namespace modGlobals {


void WriteStationLogRow(db::Connection& conn, const QString& key, const QString& remarks, const QString& user, const QString& station)
{
    // A line whose words are the only record of what was typed (a reason) was held to this column, as the
    // server has it, before anyone signed; a line that copies a text kept whole elsewhere (a precaution, a
    // deleted note) keeps what the server's column takes of it, however long the server makes it.
    QString kept = remarks;
    const QVariant length = db::ColumnLengths(conn, {{QStringLiteral("STATION..tbStationLogs"), QStringLiteral("Remarks")}}).value(0);
    if (!length.isNull() && length.toInt() >= 0 && kept.size() > length.toInt())
        kept.truncate(length.toInt());
    conn.Execute(QStringLiteral("Insert Into STATION..tbStationLogs(Idnum,Transdate,Remarks,UserID,Hostname,StationID) "
                                "Values(?,GetDate(),?,?,Host_Name(),?)"),
                 {key, kept, user, station});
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
    ERLogLines().Write(text);
}

ERLogLines::ERLogLines() = default;
ERLogLines::~ERLogLines() = default;

void ERLogLines::Open()
{
    RefreshServerDate();
    const QDateTime now = session::App().session.ServerNow;
    stamp_ = now.toString(QStringLiteral("M/d/yyyy h:mm:ss AP"));
    const QString folder = QDir(session::ProgramFolder()).filePath(QStringLiteral("temp"));
    auto file = std::make_unique<QFile>(
        QDir(folder).filePath(QStringLiteral("ERLogs ") + now.toString(QStringLiteral("MM.dd.yyyy")) + QStringLiteral(".txt")));
    // The folder is there on every day but the first: made only when the file cannot be opened without it.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append)) {
        CreateFolderQuietly(folder);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Append))
            throw std::runtime_error(
                QStringLiteral("Cannot write the ER log file %1: %2").arg(file->fileName(), file->errorString()).toStdString());
    }
    file_ = std::move(file);
}

void ERLogLines::Write(const QString& text)
{
    if (!session::Switches().ActivateWriteToLog())
        return;
    if (!file_)
        Open();
    if (file_->write(components::ansi::Encode(text + QLatin1Char('(') + stamp_ + QStringLiteral(")\r\n"))) < 0)
        throw std::runtime_error(
            QStringLiteral("Cannot write the ER log file %1: %2").arg(file_->fileName(), file_->errorString()).toStdString());
}

void CreateFolderQuietly(const QString& path)
{
    QDir().mkpath(path);
}

}  // namespace modGlobals
