// Speed of the database layer, each figure side by side with the floor: the same work done through SQLite's
// own C interface on the same file, in the same run, with the same journal and the same durability as the
// program. Run by hand on a Release build (see the README).
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "bench/BenchFolder.h"
#include "bench/ShortForm.h"
#include "platform/db/Dates.h"
#include "platform/db/DbError.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/StoredTexts.h"
#include "platform/db/TsqlTranslator.h"
#include "platform/server/EmbeddedServer.h"

namespace {

const int kRounds = bench::Times(5);
const int kRepeats = bench::Rows(10000);  // statements per round for the figures given per statement
constexpr int kSlices = 10;               // ours and the floor take turns this often in a round, so both meet the same load
const int kOpens = bench::Times(20);      // opens per round
// What the text-length check may cost a text bound: about a comparison of its length, well under what a call
// of the statement's function and the copy of its text cost.
constexpr double kTextCheckCeilingNs = 100;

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

[[noreturn]] void Fail(sqlite3* handle, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(handle));
    std::exit(2);
}

// A statement of the floor, prepared once on the floor's handle.
class RawStatement {
public:
    RawStatement(sqlite3* handle, const QString& sql) : handle_(handle)
    {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &statement_, nullptr) != SQLITE_OK)
            Fail(handle, text.constData());
    }
    ~RawStatement() { sqlite3_finalize(statement_); }
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    RawStatement& Bind(int index, qint64 value)
    {
        sqlite3_bind_int64(statement_, index + 1, value);
        return *this;
    }
    RawStatement& Bind(int index, const QByteArray& text)
    {
        sqlite3_bind_text(statement_, index + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Steps to the end; answers the bytes of every column of every row read as text.
    qint64 Run()
    {
        qint64 bytes = 0;
        int step;
        while ((step = sqlite3_step(statement_)) == SQLITE_ROW)
            for (int c = 0, n = sqlite3_column_count(statement_); c < n; ++c) {
                sqlite3_column_text(statement_, c);
                bytes += sqlite3_column_bytes(statement_, c);
            }
        if (step != SQLITE_DONE)
            Fail(handle_, sqlite3_sql(statement_));
        sqlite3_reset(statement_);
        return bytes;
    }

private:
    sqlite3* handle_;
    sqlite3_stmt* statement_ = nullptr;
};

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

// The floor's own handle on the file, with the program's journal, lock wait and durability set explicitly,
// and the functions the embedded server gives its statements.
class Floor {
public:
    explicit Floor(const QString& path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &handle_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            Fail(handle_, "open");
        sqlite3_busy_timeout(handle_, 15000);
        for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"})
            if (sqlite3_exec(handle_, pragma, nullptr, nullptr, nullptr) != SQLITE_OK)
                Fail(handle_, pragma);
        db::RegisterTsqlFunctions(handle_, &database_);
    }
    ~Floor() { sqlite3_close_v2(handle_); }
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    sqlite3* Handle() const { return handle_; }

private:
    sqlite3* handle_ = nullptr;
    QString database_;
};

// A statement of the program as the embedded server translates it, for the floor to run unchanged.
QString Translated(const QString& tsql)
{
    return db::tsql::Translate(tsql).first().sql;
}

qint64 Timed(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

volatile qint64 sink = 0;  // what the loops read, so no read is left out

// ---- the visit list ----

const QString kVisitList = QStringLiteral(
    "SELECT IdNum, LastName, FirstName, CONVERT(VARCHAR(10), AdmDate, 101) AS AdmDay, "
    "CONVERT(VARCHAR(10), DischDate, 101) AS DischDay, Remarks FROM PATIENT_DATA..tbBenchVisits "
    "WHERE AdmDate >= '01/01/2026'");

qint64 VisitListOurs(db::Connection& conn)
{
    return Timed([&] {
        db::Recordset rs = conn.Open(kVisitList);
        qint64 total = 0;
        for (; !rs.Eof(); rs.MoveNext())
            total += rs.Text(QStringLiteral("IdNum")).size() + rs.Text(QStringLiteral("LastName")).size() +
                     rs.Text(QStringLiteral("FirstName")).size() + rs.Text(QStringLiteral("AdmDay")).size() +
                     rs.Text(QStringLiteral("DischDay")).size() + rs.Text(QStringLiteral("Remarks")).size();
        sink = total;
    });
}

// The same statement, translated as the server translates it, prepared and stepped with every column read.
qint64 VisitListFloor(sqlite3* handle)
{
    return Timed([&] {
        RawStatement query(handle, Translated(kVisitList));
        sink = query.Run();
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

qint64 SelectFloor(sqlite3* handle, const std::vector<int>& keys, Slice slice)
{
    RawStatement query(handle, QStringLiteral("SELECT IdNum, LastName, FirstName, AdmDate FROM "
                                              "\"PATIENT_DATA..tbBenchVisits\" WHERE VisitId = ?"));
    return Timed([&] {
        qint64 total = 0;
        for (int k = slice.first; k < slice.first + slice.count; ++k)
            total += query.Bind(0, keys[size_t(k)]).Run();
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

qint64 InsertFloor(sqlite3* handle, Slice slice)
{
    RawStatement begin(handle, QStringLiteral("BEGIN IMMEDIATE"));
    RawStatement commit(handle, QStringLiteral("COMMIT"));
    RawStatement insert(handle, QStringLiteral("INSERT INTO \"PATIENT_DATA..tbBenchInserts\" (IdNum, LastName, "
                                               "FirstName, AdmDate, DischDate, Remarks) VALUES (?, ?, ?, ?, ?, ?)"));
    const QString store = QLatin1String(db::dates::kStoreFormat);
    return Timed([&] {
        for (int row = slice.first; row < slice.first + slice.count; ++row) {
            begin.Run();
            const QVariantList values = InsertValues(row);
            for (int i = 0; i < values.size(); ++i)
                insert.Bind(i, (values[i].typeId() == QMetaType::QDateTime ? values[i].toDateTime().toString(store)
                                                                           : values[i].toString())
                                   .toUtf8());
            insert.Run();
            commit.Run();
        }
    });
}

// ---- the text-length check ----

// The check's own work for the texts a save binds to sized text columns (codes, names, remarks), timed over
// many of them; and, beside it, what a text the statement works out (an ISNULL, a CASE, a joined text) still
// pays for the statement's conversion function and the copy of its text: a row of twenty texts written
// through ISNULL(?, '') against the same texts bound as they are, in transactions of a slice's rows, without
// the disk's sync.
constexpr int kTextColumns = 20;
const QString kSizedTexts = QStringLiteral("PATIENT_DATA..tbBenchSizedTexts");

int TextColumnLength(int column) { return 10 + column; }

QString TextOfRow(int column, int row) { return QStringLiteral("TEXT %1-%2").arg(column).arg(row % 1000).left(TextColumnLength(column)); }

qint64 CheckOurs(Slice slice)
{
    std::vector<QVariant> texts;
    for (int row = slice.first; row < slice.first + slice.count; ++row)
        for (int c = 1; c <= kTextColumns; ++c)
            texts.push_back(TextOfRow(c, row));
    return Timed([&] {
        qint64 cut = 0;
        QString held;
        for (std::size_t i = 0; i < texts.size(); ++i)
            cut += db::FitBoundValue(texts[i], TextColumnLength(int(i % kTextColumns) + 1), held) != db::BoundText::AsItStands;
        sink = cut;
    });
}

qint64 TextsWritten(db::Connection& conn, const QString& value, Slice slice)
{
    QStringList columns, values;
    for (int c = 1; c <= kTextColumns; ++c) {
        columns << QStringLiteral("T%1").arg(c);
        values << value;
    }
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(kSizedTexts, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    std::vector<QVariantList> rows;
    for (int row = slice.first; row < slice.first + slice.count; ++row) {
        QVariantList texts;
        for (int c = 1; c <= kTextColumns; ++c)
            texts << TextOfRow(c, row);
        rows.push_back(texts);
    }
    return Timed([&] {
        db::Transaction transaction(conn);
        for (const QVariantList& texts : rows)
            conn.Execute(insert, texts);
        transaction.Commit();
    });
}

// A line to print below the table.
QByteArray TextCheckFigure(db::Connection& conn)
{
    QStringList columns;
    for (int c = 1; c <= kTextColumns; ++c)
        columns << QStringLiteral("T%1 VARCHAR(%2)").arg(c).arg(TextColumnLength(c));
    conn.Execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(kSizedTexts, columns.join(QStringLiteral(", "))));
    conn.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    std::vector<qint64> check, bound, workedOut;
    for (int round = 0; round < kRounds; ++round) {
        qint64 checkRound = 0, boundRound = 0, workedOutRound = 0;
        for (int turn = 0; turn < kSlices; ++turn) {
            const Slice slice{turn * kRepeats / kSlices, kRepeats / kSlices};
            checkRound += CheckOurs(slice);
            // Each side first in every other turn.
            if (turn % 2 == 0)
                boundRound += TextsWritten(conn, QStringLiteral("?"), slice);
            workedOutRound += TextsWritten(conn, QStringLiteral("ISNULL(?, '')"), slice);
            if (turn % 2 == 1)
                boundRound += TextsWritten(conn, QStringLiteral("?"), slice);
        }
        check.push_back(checkRound);
        bound.push_back(boundRound);
        workedOut.push_back(workedOutRound);
    }
    conn.Execute(QStringLiteral("PRAGMA synchronous=FULL"));
    const double texts = double(kRepeats) * kTextColumns;
    const double perText = double(Median(check)) / texts;
    return QStringLiteral("The text-length check: %1 ns a text bound (its own work, over %L2 texts); at most %3 ns%4.\n"
                          "A text the statement works out still goes through the statement's conversion: %5 ns more a text "
                          "(%L6 rows of %7 texts through ISNULL(?, '') against the same texts bound: %8 against %9 us a row, "
                          "without the sync)\n")
        .arg(perText, 0, 'f', 1)
        .arg(qint64(texts))
        .arg(kTextCheckCeilingNs, 0, 'f', 0)
        .arg(perText <= kTextCheckCeilingNs || bench::ShortForm() ? QString() : QStringLiteral(" NOT MET"))
        .arg(double(Median(workedOut) - Median(bound)) / texts, 0, 'f', 0)
        .arg(kRepeats)
        .arg(kTextColumns)
        .arg(Median(workedOut) / 1e3 / kRepeats, 0, 'f', 2)
        .arg(Median(bound) / 1e3 / kRepeats, 0, 'f', 2)
        .toUtf8();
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
// through a collation that a raw connection lacks. A number is drawn by one statement.
qint64 DrawFloor(sqlite3* handle, Slice slice)
{
    if (sqlite3_exec(handle, "CREATE TABLE IF NOT EXISTS \"PATIENT_DATA..tbBenchCounter\" "
                             "(CounterName TEXT PRIMARY KEY, LastNumber INTEGER NOT NULL DEFAULT 0); "
                             "INSERT OR IGNORE INTO \"PATIENT_DATA..tbBenchCounter\" VALUES ('ERNUM', 0)",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(handle, "counter");
    RawStatement begin(handle, QStringLiteral("BEGIN IMMEDIATE"));
    RawStatement commit(handle, QStringLiteral("COMMIT"));
    RawStatement next(handle, QStringLiteral("UPDATE \"PATIENT_DATA..tbBenchCounter\" SET LastNumber = LastNumber + 1 "
                                             "WHERE CounterName = ? RETURNING LastNumber"));
    const QByteArray counter("ERNUM");
    return Timed([&] {
        for (int i = 0; i < slice.count; ++i) {
            begin.Run();
            sink = next.Bind(0, counter).Run();
            commit.Run();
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
    return Timed([&] {
        sqlite3* handle = nullptr;
        if (sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            Fail(handle, "open");
        sqlite3_busy_timeout(handle, 15000);
        {
            RawStatement wal(handle, QStringLiteral("PRAGMA journal_mode=WAL"));
            RawStatement sync(handle, QStringLiteral("PRAGMA synchronous=FULL"));
            RawStatement count(handle, QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
            sink = wal.Run() + sync.Run() + count.Run();
        }
        sqlite3_close(handle);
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
    const char* judged = bench::ShortForm() ? "-" : met ? "met" : "NOT MET";
    char goal[32];
    if (figure.target > 0)
        std::snprintf(goal, sizeof goal, "<= %.1f", figure.target);
    else
        std::snprintf(goal, sizeof goal, "floor + %.0f ms", figure.allowance);
    std::printf("| %-52s | %9.2f %s | %9.2f %s | %6.2f | %-13s | %-7s |\n", figure.work, a, figure.unit, b, figure.unit, ratio,
                goal, judged);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    db::SetUpProcess();  // as the program starts
    QCoreApplication app(argc, argv);
    const bench::BenchFolder folder;
    if (folder.Path().isEmpty())
        return 2;
    try {
        std::printf("Medians of %d rounds; each floor is the same work through SQLite's C interface on the same file\n"
                    "(WAL, synchronous=FULL, as the program).\n\n", kRounds);
        std::printf("| %-52s | %12s | %12s | %6s | %-13s | %-7s |\n", "work", "ours", "floor", "ratio", "target", "");
        std::printf("|%s|%s|%s|%s|%s|%s|\n", QByteArray(54, '-').constData(), QByteArray(14, '-').constData(),
                    QByteArray(14, '-').constData(), QByteArray(8, '-').constData(), QByteArray(15, '-').constData(),
                    QByteArray(9, '-').constData());
        // "bench_db lists" measures the 10,000-row visit list alone (for a profile of it).
        const bool listsOnly = argc > 1 && QByteArray(argv[1]) == "lists";
        QByteArray textCheck;
        const int smaller = bench::Rows(10000);
        for (int rows : {smaller, bench::Rows(100000)}) {
            if (listsOnly && rows != smaller)
                break;
            const QString path = MakeVisitsFile(folder.Path(), rows);
            auto conn = server::Open(path, false);
            Floor floor(path);
            const QByteArray work = QStringLiteral("visit list of %L1 rows").arg(rows).toUtf8();
            // 1.6: every text cell becomes a QString (UTF-8 to UTF-16, an allocation each), where the floor
            // reads SQLite's own UTF-8 in place (README).
            Report({work.constData(), "ms", 1, 1, 1.6, 0, [&](Slice) { return VisitListOurs(*conn); },
                    [&](Slice) { return VisitListFloor(floor.Handle()); }});
            if (rows != smaller || listsOnly)
                continue;
            const std::vector<int> keys = Keys(rows);
            Report({"one SELECT by key (10,000 times)", "us", kRepeats, kSlices, 1.3, 0,
                    [&](Slice s) { return SelectOurs(*conn, keys, s); },
                    [&](Slice s) { return SelectFloor(floor.Handle(), keys, s); }});
            Report({"one INSERT in a transaction (10,000 times)", "us", kRepeats, kSlices, 1.3, 0,
                    [&](Slice s) { return InsertOurs(*conn, s); }, [&](Slice s) { return InsertFloor(floor.Handle(), s); }});
            Report({"one ER-number draw in its own transaction", "us", kRepeats, kSlices, 1.2, 0,
                    [&](Slice s) { return DrawOurs(*conn, s); }, [&](Slice s) { return DrawFloor(floor.Handle(), s); }});
            textCheck = TextCheckFigure(*conn);
        }
        if (listsOnly)
            return 0;
        const QString demo = folder.File(QStringLiteral("demo.sqlite"));
        server::Open(demo, true);
        Report({"opening the demo file", "ms", kOpens, kOpens, 0, 2, [&](Slice) { return OpenOurs(demo); },
                [&](Slice) { return OpenFloor(demo); }});
        std::printf("\n%s", textCheck.constData());
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    return 0;
}
