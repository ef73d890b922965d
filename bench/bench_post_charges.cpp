// bench_post_charges [FOLDER]: Post Charges opened on a visit holding 1,000 of 1,000,000 posted lines,
// against the raw SQLite query of the same rows.
//
// Fills an embedded hospital (in FOLDER, a temporary folder by default; a file already there is used as
// it is) with 1,000,000 billing lines over 1,000 ER visits, 1,000 lines each. For the visit it times, over
// five rounds of ten runs each: the posted list as the window shows it when it becomes active (Get_Charges
// until the grid is filled and painted); the list procedure's call alone (the database layer's part); and
// the raw query: the procedure's statement as the embedded server translates it, prepared and stepped on
// a SQLite handle of its own with the same functions and indexes, every column read. Build it in Release.
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <functional>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchFolder.h"
#include "charges/window/ChargeData.h"
#include "charges/window/PostedChargesModel.h"
#include "charges/window/frmCharge.h"
#include "platform/db/Connection.h"
#include "platform/db/FreedMemory.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/TsqlTranslator.h"
#include "platform/server/EmbeddedServer.h"
#include "platform/server/procedures/charges.h"
#include "session/core/ProgramState.h"

namespace {

constexpr int kRounds = 5;
constexpr int kRepeats = 10;
constexpr int kVisits = 1000;
constexpr int kLinesPerVisit = 1000;

using bench::Median;
using bench::Out;

double Milliseconds(const std::function<void()>& run) { return bench::MeanMilliseconds(kRepeats, run); }

QString Visit(int i) { return QStringLiteral("26%1B").arg(i, 5, 10, QLatin1Char('0')); }

// The billing lines, written through a handle of their own in one transaction (the store's own INSERT).
void Fill(const QString& path)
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
    for (int line = 0; line < kVisits * kLinesPerVisit; ++line) {
        // Visits interleaved, as days of posting mix them on the server.
        const QByteArray idNum = Visit(line % kVisits).toUtf8();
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

}  // namespace

int main(int argc, char** argv)
{
    db::KeepFreedMemoryForReuse();  // as the program starts
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::BenchFolder folder(argc, argv);
    const QString path = folder.File(QStringLiteral("posted-1000000.sqlite"));
    Out() << "Filling the hospital...\n" << Qt::flush;
    if (!QFile::exists(path))
        Fill(path);

    auto conn = server::Open(path);
    session::App().session.connection = conn.get();
    const QString idNum = Visit(kVisits / 2);
    charges::frmCharge& form = charges::frmCharge::Instance();
    form.txtId->setText(idNum);
    form.resize(1280, 900);
    form.show();
    QApplication::processEvents();
    RawQuery raw(path);

    std::vector<double> windowTimes, databaseTimes, rawTimes;
    int rawRows = 0;
    for (int round = 0; round < kRounds; ++round) {
        windowTimes.push_back(Milliseconds([&] {
            form.Get_Charges();
            QApplication::processEvents();
        }));
        databaseTimes.push_back(Milliseconds([&] {
            const db::Recordset rows = charges::data::ListAllERCharges(QString(), idNum, QStringLiteral("ER"));
            if (rows.RecordCount() != kLinesPerVisit)
                qFatal("the procedure gave %d rows", rows.RecordCount());
        }));
        rawTimes.push_back(Milliseconds([&] { rawRows = raw.Run(idNum.toUtf8()); }));
    }
    if (form.postedCharges->rowCount() != rawRows || rawRows != kLinesPerVisit)
        qFatal("the list shows %d rows, the raw query %d", form.postedCharges->rowCount(), rawRows);
    const double window = Median(windowTimes), database = Median(databaseTimes), rawTime = Median(rawTimes);
    Out() << "\nMedians of " << kRounds << " rounds (each the mean of " << kRepeats << " runs), in milliseconds:\n";
    Out() << QStringLiteral("posted list of 1,000 of 1,000,000 lines: window %1, db layer %2, raw %3\n")
                 .arg(window, 0, 'f', 2).arg(database, 0, 'f', 2).arg(rawTime, 0, 'f', 2);
    Out() << QStringLiteral("ratio window / raw %1 (<= 2), db layer / raw %2\n")
                 .arg(window / rawTime, 0, 'f', 2).arg(database / rawTime, 0, 'f', 2);
    charges::frmCharge::Unload();
    session::App().session.connection = nullptr;
    return 0;
}
