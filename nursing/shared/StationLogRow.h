#pragma once
#include <QString>

namespace db {
class Connection;
}

namespace nursing {

// One station-log row written on the connection, inside the caller's transaction: unlike the shared
// WriteStationLog, its error reaches the caller, so a change and its log row stand or fall together. A
// remark longer than the log's column is cut to fit.
void WriteLogRow(db::Connection& conn, const QString& idNum, const QString& remarks, const QString& user, const QString& station);

}  // namespace nursing
