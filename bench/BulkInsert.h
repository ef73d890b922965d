#pragma once
#include <sqlite3.h>

#include <QString>
#include <functional>

#include "platform/db/SqliteFunctions.h"
#include "platform/db/TsqlTranslator.h"
#include "platform/server/EmbeddedServer.h"

namespace bench {

// Fills a hospital file with many rows of one table: the schema first, then the store's own INSERT (the
// statement as the embedded server translates it) stepped on a handle of its own in one transaction; bind
// gives row n's values to the prepared statement.
inline void BulkInsert(const QString& path, const QString& tsqlInsert, int rows, const std::function<void(sqlite3_stmt*, int)>& bind)
{
    server::Open(path);
    sqlite3* handle = nullptr;
    sqlite3_open(path.toUtf8().constData(), &handle);
    QString database;
    db::RegisterTsqlFunctions(handle, &database);
    const QByteArray sql = db::tsql::Translate(tsqlInsert).first().sql.toUtf8();
    sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &statement, nullptr);
    for (int row = 0; row < rows; ++row) {
        bind(statement, row);
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
}

}  // namespace bench
