#include "platform/server/EmbeddedServer.h"
#include "platform/server/procedures/user_admin.h"
#include "platform/server/procedures/inquiry_prints.h"
#include "platform/server/procedures/census_reports.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>

#include "platform/db/DbError.h"
#include "platform/server/Functions.h"
#include "platform/server/HospitalFile.h"
#include "platform/server/OwnPrintBuffers.h"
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

// How CreateSchema brings a file up to date; a change to that must change this too.
constexpr const char* kSchemaRules = "tables, columns and views added, renamed columns' values carried, text columns TSQL-collated: 3";

// The stamp of the schema as the schema files give it now, kept in the file's user_version. Any change to
// a schema file changes it, and the next start brings the file up to date.
int SchemaStamp()
{
    static const int stamp = [] {
        LoadServerResources();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(QByteArray(kSchemaRules));
        for (const char* database : kDatabases)
            hash.addData(Resource(QStringLiteral(":/server/schema/%1.sql").arg(QLatin1String(database))).toUtf8());
        const QByteArray digest = hash.result();
        const int value = int(qFromBigEndian<quint32>(digest.constData()) & 0x7fffffffu);
        return value == 0 ? 1 : value;
    }();
    return stamp;
}

int FileStamp(db::Connection& conn)
{
    return conn.Open(QStringLiteral("PRAGMA user_version")).Int(0);
}

bool HasUsers(db::Connection& conn)
{
    return conn.Open(QStringLiteral("SELECT COUNT(*) FROM PASSWORD..tbPasswordMain")).Int(0) > 0;
}

// Under the write lock, which the transaction takes first: a workstation that waited finds the work done.
void BringUpToDate(db::Connection& conn, bool withDemoData)
{
    db::Transaction transaction(conn);
    if (FileStamp(conn) != SchemaStamp()) {
        CreateSchema(conn);
        // A file left with tables and no user by an earlier start gets its demo hospital too.
        if (withDemoData && !HasUsers(conn))
            LoadDemoData(conn);
        conn.Execute(QStringLiteral("PRAGMA user_version = %1").arg(SchemaStamp()));
    }
    transaction.Commit();
}

struct Column {
    QString name;
    QString type;
};

// Columns whose name the schema changed: an older file's values move to the new name when the file gets it.
struct RenamedColumn {
    const char* table;
    const char* before;
    const char* now;
};
const RenamedColumn kRenamedColumns[] = {
    {"PATIENT_DATA..tbPatientHistory", "ChiefComplaints", "ChiefComplaint"},
};

QList<Column> Columns(db::Connection& conn, const QString& table)
{
    QList<Column> columns;
    db::Recordset rs = conn.Open(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
    for (; !rs.Eof(); rs.MoveNext())
        columns.append({rs.Text(0), rs.Text(1)});
    return columns;
}

// The type the schema files declare for a column, as a new file keeps it. Read once, and only when an older
// file's column asks: a file made from these files never does.
QString ShippedColumnType(const QString& table, const QString& column)
{
    static const QHash<QString, QString> types = [] {
        QHash<QString, QString> all;
        auto reference = db::OpenEmbedded(QStringLiteral(":memory:"), nullptr);
        RunFiles(*reference, QStringLiteral("schema"));
        for (const QString& name : Tables(*reference))
            for (const Column& declared : Columns(*reference, name))
                all.insert(name.toUpper() + u'.' + declared.name.toUpper(), declared.type);
        return all;
    }();
    return types.value(table.toUpper() + u'.' + column.toUpper());
}

}  // namespace

// The ER record's disposition and admission requests (procedures/er_record.cpp).
void AddERRecordProcedures(db::ProcedureRegistry& registry);
// The billing look-ups: receivable search, billing transactions, CDF, discounts (procedures/billing_lookups.cpp).
void AddBillingLookupProcedures(db::ProcedureRegistry& registry);

std::shared_ptr<const db::ProcedureRegistry> Procedures()
{
    static const std::shared_ptr<const db::ProcedureRegistry> registry = [] {
        auto all = std::make_shared<db::ProcedureRegistry>();
        AddPatientDataProcedures(*all);
        AddCensusReportProcedures(*all);
        AddStationProcedures(*all);
        AddUserAdminProcedures(*all);
        AddInquiryPrintProcedures(*all);
        AddPasswordProcedures(*all);
        AddBuildFileProcedures(*all);
        AddRadiologyProcedures(*all);
        AddExamRequestProcedures(*all);
        AddRateProcedures(*all);
        AddInventoryProcedures(*all);
        AddMasterSearchProcedures(*all);
        AddCodeLookupProcedures(*all);
        AddPatientIndexProcedures(*all);
        AddRegisteredPatientProcedures(*all);
        AddERAdmissionProcedures(*all);
        AddOPDCommunicationProcedures(*all);
        AddRegistrationProcedures(*all);
        AddPatientMasterProcedures(*all);
        AddPatientListProcedures(*all);
        AddStatusCheckProcedures(*all);
        AddAccreditedDoctorProcedures(*all);
        AddAdmissionHistoryProcedures(*all);
        AddRegistrationExtrasProcedures(*all);
        AddAlertProcedures(*all);
        AddRegistrationRevocationProcedures(*all);
        AddRegistrationSaveProcedures(*all);
        AddChartProcedures(*all);
        AddResultProcedures(*all);
        AddNursingProcedures(*all);
        AddNurseProfileProcedures(*all);
        AddChargeProcedures(*all);
        AddLabHeartResultProcedures(*all);
        AddNurseRequestProcedures(*all);
        AddResultAlertProcedures(*all);
        AddChartStationProcedures(*all);
        AddHemodialysisProcedures(*all);
        AddLabRequestFormProcedures(*all);
        AddChargeDialogProcedures(*all);
        AddOperatingRoomProcedures(*all);
        AddChargePostingProcedures(*all);
        AddChargeRevocationProcedures(*all);
        AddAssessmentProcedures(*all);
        AddDischargeOrderProcedures(*all);
        AddERRecordProcedures(*all);
        AddBedsideProcedures(*all);
        AddDischargeInstructionProcedures(*all);
        AddBillingLookupProcedures(*all);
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
        AddPatientNameFunctions(*all);
        AddBuildFileFunctions(*all);
        return all;
    }();
    return registry;
}

void CreateSchema(db::Connection& conn)
{
    // The schema as it stands now, built in memory, is compared with the file's.
    auto reference = db::OpenEmbedded(QStringLiteral(":memory:"), nullptr);
    RunFiles(*reference, QStringLiteral("schema"));
    db::Transaction transaction(conn);
    const QSet<QString> existing = [&] {
        QSet<QString> set;
        for (const QString& name : Tables(conn))
            set.insert(name.toUpper());
        return set;
    }();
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
            for (const RenamedColumn& renamed : kRenamedColumns)
                if (table.compare(QLatin1String(renamed.table), Qt::CaseInsensitive) == 0 &&
                    column.name.compare(QLatin1String(renamed.now), Qt::CaseInsensitive) == 0 &&
                    have.contains(QString::fromLatin1(renamed.before).toUpper()))
                    conn.Execute(QStringLiteral("UPDATE \"%1\" SET \"%2\" = \"%3\"")
                                     .arg(table, QLatin1String(renamed.now), QLatin1String(renamed.before)));
        }
    }
    // Indexes come after the columns they cover; a file that has an index of that name keeps its own.
    db::Recordset indexes =
        reference->Open(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"));
    for (; !indexes.Eof(); indexes.MoveNext()) {
        QString sql = indexes.Text(0);
        sql.replace(QRegularExpression(QStringLiteral("^CREATE (UNIQUE )?INDEX"), QRegularExpression::CaseInsensitiveOption),
                    QStringLiteral("CREATE \\1INDEX IF NOT EXISTS"));
        conn.Execute(sql);
    }
    // Views (older names of a table) come last, over the tables they read.
    db::Recordset views = reference->Open(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'view'"));
    for (; !views.Eof(); views.MoveNext()) {
        if (conn.Open(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = ?"), {views.Text(0)}).IsEmpty())
            conn.Execute(views.Text(1));
    }
    transaction.Commit();
}

void LoadDemoData(db::Connection& conn)
{
    db::Transaction transaction(conn);
    RunFiles(conn, QStringLiteral("demo"));
    transaction.Commit();
}

std::unique_ptr<db::Connection> Open(const QString& path, bool withDemoData, IfMissing ifMissing)
{
    if (path != QLatin1String(":memory:")) {
        if (!QFileInfo::exists(path)) {
            if (ifMissing == IfMissing::Refuse)
                throw db::DbError(QStringLiteral("The embedded hospital server's file %1 does not exist. Check that its "
                                                 "folder (a shared drive?) is reachable.")
                                      .arg(QDir::toNativeSeparators(path)));
            hospital_file::CreateWhole(path, [&](const QString& buildPath) {
                BringUpToDate(*db::OpenEmbedded(buildPath, Procedures(), Functions(), ShippedColumnType), withDemoData);
            });
        }
        hospital_file::RefuseEmpty(path);
        // Before SQLite opens it: the companions it makes take the file's rights.
        hospital_file::NarrowRights(path);
    }
    auto conn = db::OpenEmbedded(path, Procedures(), Functions(), ShippedColumnType);
    if (FileStamp(*conn) != SchemaStamp())
        BringUpToDate(*conn, withDemoData);
    GiveOwnPrintBuffers(*conn);
    return conn;
}

}  // namespace server
