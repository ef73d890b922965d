#pragma once
#include <QString>
#include <memory>

class QFile;

namespace db {
class Connection;
}

// The audit of important actions: the station log on the server and the daily ER log file.
namespace modGlobals {

// One row in STATION..tbStationLogs on the connection, inside the caller's transaction; its error
// reaches the caller, so a change and its log row stand or fall together. A remark longer than the
// log's column as the server has it is cut to fit: a line that is the only record of a typed text is
// checked against that column before the save (SavedBoxes), so only a copy of a text kept elsewhere is cut.
void WriteStationLogRow(db::Connection& conn, const QString& key, const QString& remarks, const QString& user, const QString& station);

// One row in STATION..tbStationLogs, stamped with the server's time and the workstation's name. Any
// error is ignored: the caller goes on as if the row were written.
void WriteStationLog(const QString& key, const QString& remarks, const QString& user, const QString& station);

// With switch ActivateWriteToLog on, appends "text(server date and time)" to the ER log file of the
// server's day, temp/ERLogs MM.dd.yyyy.txt in the program folder. A file that cannot be written throws.
void WriteERLogFile(const QString& text);

// The ER log file's lines of one action (a save writes several): each line as WriteERLogFile writes it,
// but the server's clock read and the file opened once, at the first line (the folder made when the file
// cannot be opened without it), and the file kept open until this is gone. Every line of the action
// carries that first line's time and goes to that day's file. A file that cannot be opened throws.
class ERLogLines {
public:
    ERLogLines();
    ~ERLogLines();
    ERLogLines(const ERLogLines&) = delete;
    ERLogLines& operator=(const ERLogLines&) = delete;

    void Write(const QString& text);

private:
    void Open();

    QString stamp_;  // the server's date and time, as each line ends with it
    std::unique_ptr<QFile> file_;
};

// Creates the folder (and its parents); any failure is ignored.
void CreateFolderQuietly(const QString& path);

}  // namespace modGlobals
