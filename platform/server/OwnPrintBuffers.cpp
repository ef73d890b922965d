#include "platform/server/OwnPrintBuffers.h"

#include <QRegularExpression>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace server {

namespace {

const char* const kPrintBuffers[] = {"PATIENT_DATA..tbERChargePrint", "PATIENT_DATA..tbERAssessPrint"};

}  // namespace

QStringList OwnPrintBufferStatements(db::Connection& conn)
{
    static const QRegularExpression createTable(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+"), QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    for (const char* table : kPrintBuffers) {
        const db::Recordset declared =
            conn.Open(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {QLatin1String(table)});
        if (declared.Eof())
            throw db::DbError(QStringLiteral("The embedded hospital server's file lacks its table %1.").arg(QLatin1String(table)));
        QString sql = declared.Text(0);
        // A temporary table of the same name stands before the file's in every statement of this connection.
        sql.replace(createTable, QStringLiteral("CREATE TEMP TABLE "));
        statements << sql;
    }
    return statements;
}

void GiveOwnPrintBuffers(db::Connection& conn)
{
    // Run as a query, not as a change: a temporary table touches nothing the workstations share, so making
    // it waits for no other workstation's save.
    for (const QString& statement : OwnPrintBufferStatements(conn))
        conn.Open(statement);
}

}  // namespace server
