// Speed of the database layer, each figure side by side with the floor: the same work done with raw Qt SQL
// on the same SQLite file, in the same run. Run by hand on a Release build (see the README).
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "platform/db/Dates.h"
#include "platform/db/DbError.h"
#include "platform/server/EmbeddedServer.h"

namespace {

constexpr int kRounds = 5;
constexpr int kRepeats = 10000;  // statements per round for the figures given per statement
constexpr int kSlices = 10;      // ours and the floor take turns this often in a round, so both meet the same load
constexpr int kOpens = 20;       // opens per round

// The part of a round's repeats that one turn does: repeats first .. first + count - 1.
struct Slice {
    int first = 0;
    int count = 1;
};

// One figure: our work and its raw floor, each doing a slice of a round and answering its nanoseconds.
struct Figure {
    const char* work;
    const char* unit;  // "ms" or "us"
    int per;           // times the work is done in one round; the figure is for one time
    int slices;        // turns in a round
    double target;     // the ratio to stay under; 0 when the figure is judged by a difference
    double allowance;  // ms over the floor allowed when target is 0
    std::function<qint64(Slice)> ours;
    std::function<qint64(Slice)> floor;
};

qint64 Median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

[[noreturn]] void Fail(const QSqlQuery& query, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(query.lastError().text()));
    std::exit(2);
}

void Run(QSqlQuery& query, const char* what)
{
    if (!query.exec())
        Fail(query, what);
}

QSqlQuery Prepared(const QSqlDatabase& database, const QString& sql)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        Fail(query, qPrintable(sql));
    return query;
}

const QString kVisits = QStringLiteral("PATIENT_DATA..tbBenchVisits");

QDateTime AdmissionOf(int row) { return QDateTime(QDate(2026, 1, 1).addDays(row % 300), QTime(row % 24, row % 60)); }

// A hospital file with a visits table of its own holding rows visits, all admitted in 2026.
QString MakeVisitsFile(const QString& folder, int rows)
{
    const QString path = folder + QStringLiteral("/visits-%1.sqlite").arg(rows);
    auto conn = server::Open(path, false);
    for (const char* table : {"tbBenchVisits", "tbBenchInserts"})
        conn->Execute(QStringLiteral("CREATE TABLE PATIENT_DATA..%1 (VisitId INTEGER PRIMARY KEY, IdNum VARCHAR(11), "
                                     "LastName VARCHAR(40), FirstName VARCHAR(40), AdmDate DATETIME, DischDate DATETIME, "
                                     "Remarks VARCHAR(100))")
                          .arg(QLatin1String(table)));
    db::Transaction transaction(*conn);
    for (int row = 1; row <= rows; ++row)
        conn->Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbBenchVisits (IdNum, LastName, FirstName, AdmDate, DischDate, "
                                     "Remarks) VALUES (?, ?, ?, ?, ?, ?)"),
                      {QStringLiteral("%1B").arg(row), QStringLiteral("LAST%1").arg(row % 977),
                       QStringLiteral("FIRST%1").arg(row % 613), AdmissionOf(row), AdmissionOf(row).addDays(2),
                       row % 3 ? QVariant(QStringLiteral("seen")) : QVariant()});
    transaction.Commit();
    return path;
}

// The raw connection of the floor, with the same journal and sync settings as the embedded server's.
class Floor {
public:
    Floor(const QString& path, db::Connection& ours) : name_(QStringLiteral("bench-floor-") + path)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        database.setDatabaseName(path);
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=15000"));
        if (!database.open())
            std::exit(2);
        const QString sync = ours.Open(QStringLiteral("PRAGMA synchronous")).Text(0);
        QSqlQuery pragma(database);
        if (!pragma.exec(QStringLiteral("PRAGMA synchronous=") + sync))
            Fail(pragma, "synchronous");
    }
    ~Floor() { QSqlDatabase::removeDatabase(name_); }
    QSqlDatabase Database() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
};

qint64 Timed(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

volatile qint64 sink = 0;  // what the loops read, so no read is left out

// ---- the visit list ----

qint64 VisitListOurs(db::Connection& conn)
{
    return Timed([&] {
        db::Recordset rs = conn.Open(QStringLiteral(
            "SELECT IdNum, LastName, FirstName, CONVERT(VARCHAR(10), AdmDate, 101) AS AdmDay, "
            "CONVERT(VARCHAR(10), DischDate, 101) AS DischDay, Remarks FROM PATIENT_DATA..tbBenchVisits "
            "WHERE AdmDate >= '01/01/2026'"));
        qint64 total = 0;
        for (; !rs.Eof(); rs.MoveNext())
            total += rs.Text(QStringLiteral("IdNum")).size() + rs.Text(QStringLiteral("LastName")).size() +
                     rs.Text(QStringLiteral("FirstName")).size() + rs.Text(QStringLiteral("AdmDay")).size() +
                     rs.Text(QStringLiteral("DischDay")).size() + rs.Text(QStringLiteral("Remarks")).size();
        sink = total;
    });
}

qint64 VisitListFloor(const QSqlDatabase& database)
{
    return Timed([&] {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral(
                "SELECT IdNum, LastName, FirstName, "
                "substr(AdmDate, 6, 2) || '/' || substr(AdmDate, 9, 2) || '/' || substr(AdmDate, 1, 4), "
                "substr(DischDate, 6, 2) || '/' || substr(DischDate, 9, 2) || '/' || substr(DischDate, 1, 4), Remarks "
                "FROM \"PATIENT_DATA..tbBenchVisits\" WHERE AdmDate >= '2026-01-01' COLLATE BINARY")))
            Fail(query, "visit list");
        qint64 total = 0;
        while (query.next())
            for (int i = 0; i < 6; ++i)
                total += query.value(i).toString().size();
        sink = total;
    });
}

// ---- one SELECT by key ----

std::vector<int> Keys(int rows)
{
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> pick(1, rows);
    std::vector<int> keys(kRepeats);
    for (int& key : keys)
        key = pick(random);
    return keys;
}

qint64 SelectOurs(db::Connection& conn, const std::vector<int>& keys, Slice slice)
{
    return Timed([&] {
        qint64 total = 0;
        for (int k = slice.first; k < slice.first + slice.count; ++k) {
            const int key = keys[size_t(k)];
            db::Recordset rs = conn.Open(QStringLiteral("SELECT IdNum, LastName, FirstName, AdmDate FROM "
                                                        "PATIENT_DATA..tbBenchVisits WHERE VisitId = ?"),
                                         {key});
            total += rs.Text(QStringLiteral("IdNum")).size() + rs.Text(QStringLiteral("LastName")).size() +
                     rs.Text(QStringLiteral("FirstName")).size() + rs.Text(QStringLiteral("AdmDate")).size();
        }
        sink = total;
    });
}

qint64 SelectFloor(const QSqlDatabase& database, const std::vector<int>& keys, Slice slice)
{
    QSqlQuery query = Prepared(database, QStringLiteral("SELECT IdNum, LastName, FirstName, AdmDate FROM "
                                                        "\"PATIENT_DATA..tbBenchVisits\" WHERE VisitId = ?"));
    return Timed([&] {
        qint64 total = 0;
        for (int k = slice.first; k < slice.first + slice.count; ++k) {
            query.bindValue(0, keys[size_t(k)]);
            Run(query, "select");
            if (query.next())
                for (int i = 0; i < 4; ++i)
                    total += query.value(i).toString().size();
            query.finish();
        }
        sink = total;
    });
}

// ---- one INSERT in a transaction ----

QVariantList InsertValues(int row)
{
    return {QStringLiteral("%1B").arg(row), QStringLiteral("LAST%1").arg(row % 977), QStringLiteral("FIRST%1").arg(row % 613),
            AdmissionOf(row), AdmissionOf(row).addDays(2), QStringLiteral("seen")};
}

qint64 InsertOurs(db::Connection& conn, Slice slice)
{
    return Timed([&] {
        for (int row = slice.first; row < slice.first + slice.count; ++row) {
            db::Transaction transaction(conn);
            conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbBenchInserts (IdNum, LastName, FirstName, AdmDate, "
                                        "DischDate, Remarks) VALUES (?, ?, ?, ?, ?, ?)"),
                         InsertValues(row));
            transaction.Commit();
        }
    });
}

qint64 InsertFloor(const QSqlDatabase& database, Slice slice)
{
    QSqlQuery begin = Prepared(database, QStringLiteral("BEGIN IMMEDIATE"));
    QSqlQuery commit = Prepared(database, QStringLiteral("COMMIT"));
    QSqlQuery insert = Prepared(database, QStringLiteral("INSERT INTO \"PATIENT_DATA..tbBenchInserts\" (IdNum, LastName, "
                                                         "FirstName, AdmDate, DischDate, Remarks) VALUES (?, ?, ?, ?, ?, ?)"));
    const QString store = QLatin1String(db::dates::kStoreFormat);
    return Timed([&] {
        for (int row = slice.first; row < slice.first + slice.count; ++row) {
            Run(begin, "begin");
            const QVariantList values = InsertValues(row);
            for (int i = 0; i < values.size(); ++i)
                insert.bindValue(i, values[i].typeId() == QMetaType::QDateTime ? values[i].toDateTime().toString(store) : values[i]);
            Run(insert, "insert");
            Run(commit, "commit");
        }
    });
}

// ---- one ER-number draw in its own transaction ----

qint64 DrawOurs(db::Connection& conn, Slice slice)
{
    return Timed([&] {
        for (int i = 0; i < slice.count; ++i)
            sink = conn.Call(QStringLiteral("PATIENT_DATA..ER_NewERNum"), {}, {QStringLiteral("@ERNum")})
                       .Output(QStringLiteral("@ERNum")).toLongLong();
    });
}

// The raw counter has a table of its own: the server's orders its names as the hospital server does,
// through a collation that a raw connection lacks.
qint64 DrawFloor(const QSqlDatabase& database, Slice slice)
{
    QSqlQuery create(database);
    if (!create.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS \"PATIENT_DATA..tbBenchCounter\" "
                                    "(CounterName TEXT PRIMARY KEY, LastNumber INTEGER NOT NULL DEFAULT 0)")))
        Fail(create, "counter");
    QSqlQuery begin = Prepared(database, QStringLiteral("BEGIN IMMEDIATE"));
    QSqlQuery commit = Prepared(database, QStringLiteral("COMMIT"));
    QSqlQuery add = Prepared(database, QStringLiteral("INSERT OR IGNORE INTO \"PATIENT_DATA..tbBenchCounter\" "
                                                      "(CounterName, LastNumber) VALUES (?, 0)"));
    QSqlQuery next = Prepared(database, QStringLiteral("UPDATE \"PATIENT_DATA..tbBenchCounter\" SET LastNumber = "
                                                       "LastNumber + 1 WHERE CounterName = ?"));
    QSqlQuery read = Prepared(database, QStringLiteral("SELECT LastNumber FROM \"PATIENT_DATA..tbBenchCounter\" "
                                                       "WHERE CounterName = ?"));
    const QString counter = QStringLiteral("ERNUM");
    return Timed([&] {
        for (int i = 0; i < slice.count; ++i) {
            Run(begin, "begin");
            for (QSqlQuery* query : {&add, &next, &read}) {
                query->bindValue(0, counter);
                Run(*query, "draw");
            }
            if (read.next())
                sink = read.value(0).toLongLong();
            read.finish();
            Run(commit, "commit");
        }
    });
}

// ---- opening the demo file ----

qint64 OpenOurs(const QString& path)
{
    return Timed([&] { sink = server::Open(path, false)->TransactionLevel(); });
}

qint64 OpenFloor(const QString& path)
{
    const QString name = QStringLiteral("bench-open");
    return Timed([&] {
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            database.setDatabaseName(path);
            database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=15000"));
            if (!database.open())
                std::exit(2);
            QSqlQuery query(database);
            if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
                !query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) || !query.next())
                Fail(query, "open");
            sink = query.value(0).toLongLong();
            query = QSqlQuery();
            database.close();
            database = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
        }
    });
}

void Report(const Figure& figure)
{
    std::vector<qint64> ours, floor;
    for (int round = 0; round < kRounds; ++round) {
        qint64 oursRound = 0, floorRound = 0;
        for (int turn = 0; turn < figure.slices; ++turn) {
            const Slice slice{turn * figure.per / figure.slices, figure.per / figure.slices};
            oursRound += figure.ours(slice);
            floorRound += figure.floor(slice);
        }
        ours.push_back(oursRound);
        floor.push_back(floorRound);
    }
    const double scale = (QByteArray(figure.unit) == "us" ? 1e3 : 1e6) * figure.per;
    const double a = Median(ours) / scale, b = Median(floor) / scale;
    const double ratio = a / b;
    const bool met = figure.target > 0 ? ratio <= figure.target : (a - b) <= figure.allowance;
    char goal[32];
    if (figure.target > 0)
        std::snprintf(goal, sizeof goal, "<= %.1f", figure.target);
    else
        std::snprintf(goal, sizeof goal, "floor + %.0f ms", figure.allowance);
    std::printf("| %-52s | %9.2f %s | %9.2f %s | %6.2f | %-13s | %-7s |\n", figure.work, a, figure.unit, b, figure.unit, ratio,
                goal, met ? "met" : "NOT MET");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 2;
    try {
        std::printf("Medians of %d rounds; each floor is the same work through raw Qt SQL on the same file.\n\n", kRounds);
        std::printf("| %-52s | %12s | %12s | %6s | %-13s | %-7s |\n", "work", "ours", "floor", "ratio", "target", "");
        std::printf("|%s|%s|%s|%s|%s|%s|\n", QByteArray(54, '-').constData(), QByteArray(14, '-').constData(),
                    QByteArray(14, '-').constData(), QByteArray(8, '-').constData(), QByteArray(15, '-').constData(),
                    QByteArray(9, '-').constData());
        for (int rows : {10000, 100000}) {
            const QString path = MakeVisitsFile(folder.path(), rows);
            auto conn = server::Open(path, false);
            Floor floor(path, *conn);
            const QByteArray work = QStringLiteral("visit list of %L1 rows").arg(rows).toUtf8();
            Report({work.constData(), "ms", 1, 1, 1.5, 0, [&](Slice) { return VisitListOurs(*conn); },
                    [&](Slice) { return VisitListFloor(floor.Database()); }});
            if (rows != 10000)
                continue;
            const std::vector<int> keys = Keys(rows);
            Report({"one SELECT by key (10,000 times)", "us", kRepeats, kSlices, 1.3, 0,
                    [&](Slice s) { return SelectOurs(*conn, keys, s); },
                    [&](Slice s) { return SelectFloor(floor.Database(), keys, s); }});
            Report({"one INSERT in a transaction (10,000 times)", "us", kRepeats, kSlices, 1.3, 0,
                    [&](Slice s) { return InsertOurs(*conn, s); }, [&](Slice s) { return InsertFloor(floor.Database(), s); }});
            Report({"one ER-number draw in its own transaction", "us", kRepeats, kSlices, 1.2, 0,
                    [&](Slice s) { return DrawOurs(*conn, s); }, [&](Slice s) { return DrawFloor(floor.Database(), s); }});
        }
        const QString demo = folder.filePath(QStringLiteral("demo.sqlite"));
        server::Open(demo, true);
        Report({"opening the demo file", "ms", kOpens, kOpens, 0, 2, [&](Slice) { return OpenOurs(demo); },
                [&](Slice) { return OpenFloor(demo); }});
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    return 0;
}
