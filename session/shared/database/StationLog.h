#pragma once
#include <QString>

namespace db {
class Connection;
}

// The audit of important actions: the station log on the server and the daily ER log file.
namespace modGlobals {

// One row in STATION..tbStationLogs on the connection, inside the caller's transaction; its error
// reaches the caller, so a change and its log row stand or fall together. A remark longer than the
// log's column is cut to fit.
void WriteStationLogRow(db::Connection& conn, const QString& key, const QString& remarks, const QString& user, const QString& station);

// One row in STATION..tbStationLogs, stamped with the server's time and the workstation's name. Any
// error is ignored: the caller goes on as if the row were written.
void WriteStationLog(const QString& key, const QString& remarks, const QString& user, const QString& station);

// With switch ActivateWriteToLog on, appends "text(server date and time)" to the ER log file of the
// server's day, temp/ERLogs MM.dd.yyyy.txt in the program folder. A file that cannot be written throws.
void WriteERLogFile(const QString& text);

// Creates the folder (and its parents); any failure is ignored.
void CreateFolderQuietly(const QString& path);

}  // namespace modGlobals
