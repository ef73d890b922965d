#include "platform/server/EmbeddedServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "platform/db/DbError.h"
#include "platform/server/Functions.h"
#include "platform/server/Procedures.h"

// The schema and demo files are compiled into this static library; Qt must be told to register them.
static void LoadServerResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(server);
        return true;
    }();
    (void)loaded;
}

namespace server {

namespace {

// The databases of the hospital server, in the order their schema and demo files load.
const char* const kDatabases[] = {"PATIENT_DATA", "STATION", "BUILD_FILE", "PASSWORD", "INVENTORY", "BILLING", "RADIOLOGY", "SCHEDULE", "MEDICARE", "LABORATORY", "HEMODIALYSIS", "CARDIO", "CAPD"};

QString Resource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw db::DbError(QStringLiteral("The embedded server lacks its file %1.").arg(path));
    return QString::fromUtf8(file.readAll());
}

void RunFiles(db::Connection& conn, const QString& folder)
{
    LoadServerResources();
    for (const char* database : kDatabases) {
        const QString text = Resource(QStringLiteral(":/server/%1/%2.sql").arg(folder, QLatin1String(database)));
        if (!text.trimmed().isEmpty())
            conn.Execute(text);
    }
}

QStringList Tables(db::Connection& conn)
{
    QStringList names;
    db::Recordset rs = conn.Open(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%..%'"));
    for (; !rs.Eof(); rs.MoveNext())
        names.append(rs.Text(0));
    return names;
}

struct Column {
    QString name;
    QString type;
};

QList<Column> Columns(db::Connection& conn, const QString& table)
{
    QList<Column> columns;
    db::Recordset rs = conn.Open(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
    for (; !rs.Eof(); rs.MoveNext())
        columns.append({rs.Text(0), rs.Text(1)});
    return columns;
}

}  // namespace

std::shared_ptr<const db::ProcedureRegistry> Procedures()
{
    static const std::shared_ptr<const db::ProcedureRegistry> registry = [] {
        auto all = std::make_shared<db::ProcedureRegistry>();
        AddPatientDataProcedures(*all);
        AddStationProcedures(*all);
        AddPasswordProcedures(*all);
        AddBuildFileProcedures(*all);
        AddPatientListProcedures(*all);
        return all;
    }();
    return registry;
}

std::shared_ptr<const db::FunctionRegistry> Functions()
{
    static const std::shared_ptr<const db::FunctionRegistry> registry = [] {
        auto all = std::make_shared<db::FunctionRegistry>();
        AddPatientDataFunctions(*all);
        AddStationFunctions(*all);
        return all;
    }();
    return registry;
}

void CreateSchema(db::Connection& conn)
{
    // The schema as it stands now, built in memory, is compared with the file's.
    auto reference = db::OpenEmbedded(QStringLiteral(":memory:"), nullptr);
    RunFiles(*reference, QStringLiteral("schema"));
    const QSet<QString> existing = [&] {
        QSet<QString> set;
        for (const QString& name : Tables(conn))
            set.insert(name.toUpper());
        return set;
    }();
    db::Transaction transaction(conn);
    for (const QString& table : Tables(*reference)) {
        if (!existing.contains(table.toUpper())) {
            db::Recordset rs = reference->Open(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {table});
            conn.Execute(rs.Text(0));
            continue;
        }
        QSet<QString> have;
        for (const Column& column : Columns(conn, table))
            have.insert(column.name.toUpper());
        for (const Column& column : Columns(*reference, table)) {
            if (have.contains(column.name.toUpper()))
                continue;
            // Names come from our own schema files, never from outside input.
            conn.Execute(QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"%2\" %3")
                             .arg(table, column.name,
                                  column.type.contains(QLatin1String("TEXT"), Qt::CaseInsensitive)
                                      ? QStringLiteral("TEXT COLLATE TSQL")
                                      : column.type));
        }
    }
    // Indexes come after the columns they cover; a file that has an index of that name keeps its own.
    db::Recordset indexes =
        reference->Open(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"));
    for (; !indexes.Eof(); indexes.MoveNext()) {
        QString sql = indexes.Text(0);
        sql.replace(QRegularExpression(QStringLiteral("^CREATE INDEX"), QRegularExpression::CaseInsensitiveOption),
                    QStringLiteral("CREATE INDEX IF NOT EXISTS"));
        conn.Execute(sql);
    }
    transaction.Commit();
}

void LoadDemoData(db::Connection& conn)
{
    db::Transaction transaction(conn);
    RunFiles(conn, QStringLiteral("demo"));
    transaction.Commit();
}

std::unique_ptr<db::Connection> Open(const QString& path, bool withDemoData)
{
    if (path != QLatin1String(":memory:"))
        QDir().mkpath(QFileInfo(path).absolutePath());
    auto conn = db::OpenEmbedded(path, Procedures(), Functions());
    const bool fresh = Tables(*conn).isEmpty();
    CreateSchema(*conn);
    if (fresh && withDemoData)
        LoadDemoData(*conn);
    return conn;
}

}  // namespace server
