#pragma once
// The posted charges of many ER visits, as the posted-list benchmarks fill them, and the list's raw query
// on a SQLite handle of its own: the floor the windows' lists are measured against.
#include <sqlite3.h>

#include <QString>

#include "platform/db/Connection.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/TsqlTranslator.h"
#include "platform/server/EmbeddedServer.h"
#include "platform/server/procedures/charges.h"

namespace bench {

inline QString Visit(int i) { return QStringLiteral("26%1B").arg(i, 5, 10, QLatin1Char('0')); }

// The billing lines of the visits, linesPerVisit each, written through a handle of their own in one
// transaction (the store's own INSERT).
inline void Fill(const QString& path, int visits, int linesPerVisit)
{
    server::Open(path);  // the schema
    sqlite3* handle = nullptr;
    sqlite3_open(path.toUtf8().constData(), &handle);
    QString database;
    db::RegisterTsqlFunctions(handle, &database);
    const db::tsql::Step insert = db::tsql::Translate(QStringLiteral(
        "INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")).first();
    sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = insert.sql.toUtf8();
    sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &statement, nullptr);
    const char* items[] = {"E001", "E002", "E003", "E005"};
    for (int line = 0; line < visits * linesPerVisit; ++line) {
        // Visits interleaved, as days of posting mix them on the server.
        const QByteArray idNum = Visit(line % visits).toUtf8();
        const QByteArray refNum = QStringLiteral("C%1T").arg(line / 4).toUtf8();
        const QByteArray when = QStringLiteral("2026-12-%1 %2:%3:00").arg(1 + line % 13, 2, 10, QLatin1Char('0'))
                                    .arg(line % 24, 2, 10, QLatin1Char('0')).arg(line % 60, 2, 10, QLatin1Char('0')).toUtf8();
        sqlite3_bind_text(statement, 1, idNum.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, refNum.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 3, "ER", -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 4, items[line % 4], -1, SQLITE_STATIC);
        sqlite3_bind_int(statement, 5, 1);
        sqlite3_bind_double(statement, 6, 100 + line % 7);
        sqlite3_bind_text(statement, 7, when.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 8, "ERNURSE", -1, SQLITE_STATIC);
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    auto conn = server::Open(path);
    conn->Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, OtherRevenue, OtherSectionID, RateA) "
                                 "VALUES ('E001', 'SUTURING, SIMPLE', 'ER', 800), ('E002', 'WOUND DRESSING', 'ER', 300), "
                                 "('E003', 'NEBULIZATION', 'ER', 250), ('E005', 'MEDICAL CERTIFICATE', 'ER', 100)"));
}

class RawQuery {
public:
    explicit RawQuery(const QString& path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &handle_, SQLITE_OPEN_READONLY, nullptr);
        db::RegisterTsqlFunctions(handle_, &database_);
        const db::tsql::Step step =
            db::tsql::Translate(server::ListAllERChargesStatement(QStringLiteral("BILLING..tbBillOPDailyOut"))).first();
        const QByteArray sql = step.sql.toUtf8();
        if (sqlite3_prepare_v2(handle_, sql.constData(), int(sql.size()), &query_, nullptr) != SQLITE_OK)
            qFatal("raw query: %s", sqlite3_errmsg(handle_));
    }
    ~RawQuery()
    {
        sqlite3_finalize(query_);
        sqlite3_close(handle_);
    }
    int Run(const QByteArray& idNum)
    {
        sqlite3_reset(query_);
        for (int k = 1; k <= sqlite3_bind_parameter_count(query_); ++k)
            sqlite3_bind_text(query_, k, idNum.constData(), int(idNum.size()), SQLITE_TRANSIENT);
        int rows = 0;
        while (sqlite3_step(query_) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(query_); ++c) {
                sqlite3_column_text(query_, c);
                checksum_ += sqlite3_column_bytes(query_, c);
            }
        }
        return rows;
    }

private:
    sqlite3* handle_ = nullptr;
    sqlite3_stmt* query_ = nullptr;
    QString database_;
    qint64 checksum_ = 0;
};

}  // namespace bench
