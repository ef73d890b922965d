#include "tools/fill_hospital/BulkWriter.h"

#include <QSqlDriver>
#include <QSqlError>

#include "platform/db/DbError.h"
#include "platform/db/SqlValues.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/TsqlTranslator.h"

namespace fill {

namespace {
void Check(bool ok, const QSqlError& error, const QString& what)
{
    if (!ok)
        throw db::DbError(error.text(), what);
}
}  // namespace

BulkWriter::BulkWriter(const QString& path) : name_(QStringLiteral("fill-hospital"))
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    database.setDatabaseName(path);
    Check(database.open(), database.lastError(), path);
    // The collations and functions of the translated statements, as the session's connection has them.
    const QVariant handle = database.driver()->handle();
    db::RegisterTsqlFunctions(*static_cast<sqlite3* const*>(handle.constData()), &currentDatabase_);
    QSqlQuery(QStringLiteral("PRAGMA synchronous=NORMAL"), database);
    Check(database.transaction(), database.lastError(), QStringLiteral("BEGIN"));
}

BulkWriter::~BulkWriter()
{
    {
        QSqlDatabase database = QSqlDatabase::database(name_, false);
        if (!committed_)
            database.rollback();
        database.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

void BulkWriter::Commit()
{
    QSqlDatabase database = QSqlDatabase::database(name_, false);
    Check(database.commit(), database.lastError(), QStringLiteral("COMMIT"));
    committed_ = true;
}

BulkWriter::Statement BulkWriter::Prepare(const QString& tsql)
{
    const QList<db::tsql::Step> steps = db::tsql::Translate(tsql);
    if (steps.size() != 1 || steps[0].kind != db::tsql::Step::Sql)
        throw db::DbError(QStringLiteral("One plain statement expected."), tsql);
    QSqlQuery query(QSqlDatabase::database(name_, false));
    Check(query.prepare(steps[0].sql), query.lastError(), tsql);
    return Statement(std::move(query), steps[0].params);
}

BulkWriter::Statement BulkWriter::PrepareInsert(const QString& table, const QStringList& columns)
{
    return Prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, columns.join(u','), QStringList(columns.size(), QStringLiteral("?")).join(u',')));
}

void BulkWriter::Statement::Run(const QVariantList& values)
{
    for (int i = 0; i < params_.size(); ++i)
        query_.bindValue(i, db::ToBound(values.value(params_[i])));
    Check(query_.exec(), query_.lastError(), query_.lastQuery());
}

}  // namespace fill
