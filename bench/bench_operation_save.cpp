// bench_operation_save [FOLDER]: an operation record saved at BRLO (the procedure call and 30 column
// updates) on a hospital holding 50,000 operation records, against the same statements prepared by hand.
//
// Makes an embedded hospital in FOLDER (a temporary folder by default) and fills its operation records to
// 50,000; a file filled before is kept as filled, and each run works on a copy of it, since the records a
// run saves pile onto its visit. Then, over five rounds of ten saves: a new record saved
// through the save's transaction (the server's clock, the procedure call with its 47 values, the new
// number read back, the 30 columns of a BRLO record one statement each, the row read again for the next
// save's guard); and the floor: the same row inserted, read back, updated column by column and read again
// by prepared statements on a SQLite handle of its own in one transaction, with the program's durability
// (synchronous=FULL); then both again without the disk's sync. It prints the medians and each ratio beside
// its ceiling. Build it in Release.
#include <QCoreApplication>
#include <QDateTime>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "bench/SyncPasses.h"
#include "operating_room/record/OperationRecordFields.h"
#include "operating_room/record/OperationRecordSave.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"

namespace {

const int kRounds = bench::Times(5);
const int kSaves = bench::Times(10);
const int kRecords = bench::Rows(50000);

using bench::Out;

// A date or time column gets a date or time in the form the window sends it (the server refuses any other
// text there); every other column a text of its own.
QString DateOrTime(operating_room::ValueForm form, const QString& format, const QString& column, const QString& source)
{
    const QDateTime when(QDate(2026, 12, 14), QTime(9, 30));
    if (form == operating_room::ValueForm::Formatted)
        return when.toString(format);
    const bool time = column.contains(QStringLiteral("Time")) || source.contains(QStringLiteral("Time"));
    return when.toString(time ? QStringLiteral("hh:mm:ss AP") : QStringLiteral("MM/dd/yyyy"));
}

bool IsDateOrTime(operating_room::ValueForm form)
{
    return form == operating_room::ValueForm::Formatted || form == operating_room::ValueForm::PickerText;
}

// A choice goes as the window sends it, one letter or digit into its one-character column: the category
// "Major", a count complete, the transfer to the ward. Any other value is the text given.
QString ValueOf(operating_room::ValueForm form, const QString& text)
{
    switch (form) {
    case operating_room::ValueForm::CategoryCode:
        return QStringLiteral("3");
    case operating_room::ValueForm::CountCode:
        return QStringLiteral("Y");
    case operating_room::ValueForm::TransferCode:
        return QStringLiteral("1");
    default:
        return text;
    }
}

operating_room::OperationRecord Record(int serial)
{
    operating_room::OperationRecord record;
    for (int i = 0; i < 47; ++i)
        record.values << QStringLiteral("VALUE %1").arg(i + 1);
    for (const operating_room::ProcedureValue& value : operating_room::ProcedureValues()) {
        QVariant& sent = record.values[value.position - 1];
        sent = IsDateOrTime(value.form) ? DateOrTime(value.form, value.format, value.column, value.source)
                                        : ValueOf(value.form, sent.toString());
    }
    record.values[1] = QStringLiteral("%1B").arg(2600000 + serial % 5000);
    record.values[3] = QStringLiteral("ERNURSE");
    record.values[27] = QStringLiteral("O");  // the patient's type, one letter
    record.values[29] = QStringLiteral("REF-BENCH");
    record.values[35] = QStringLiteral("44950");
    record.operatingNum = QStringLiteral("0");
    // What the Patient List's pick stood for, read again inside the save: the registration not revoked.
    record.guard = modGlobals::VisitGuard{record.values[1].toString(), {}}.Check(modGlobals::VisitState::Revoked, modGlobals::RevokedWords());
    for (const operating_room::UpdateColumn& column : operating_room::UpdateColumns())
        record.updates.append({column.column, IsDateOrTime(column.form) ? DateOrTime(column.form, column.format, column.column, column.source)
                                                                        : ValueOf(column.form, QStringLiteral("TEXT OF ") + column.column)});
    return record;
}

void FillRecords(db::Connection& conn)
{
    const int have = int(conn.Open(QStringLiteral("SELECT COUNT(*) FROM STATION..tbORMasterFile")).Number(0));
    if (have >= kRecords)
        return;
    db::Transaction transaction(conn);
    for (int i = have; i < kRecords; ++i) {
        operating_room::OperationRecord record = Record(i);
        record.values[30] = 0;
        conn.Call(QStringLiteral("STATION..sp_Save_ORDiagnosis"), record.values);
    }
    transaction.Commit();
}

class RawSave {
public:
    explicit RawSave(const QString& path) : writer_(path)
    {
        // The procedure's columns, as the record's field map names them; the number is the table's own.
        QStringList columns;
        for (const operating_room::ProcedureValue& value : operating_room::ProcedureValues()) {
            if (value.form != operating_room::ValueForm::Number)
                columns << value.column;
        }
        insert_ = writer_.Prepare(QStringLiteral("INSERT INTO STATION..tbORMasterFile (%1) VALUES (%2)")
                                      .arg(columns.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
        readBack_ = writer_.Prepare(QStringLiteral("SELECT TOP 1 OperatingNum FROM STATION..TBORMASTERFILE WHERE IDNUM = ? AND USERID = ? "
                                                   "AND REFNUM = ? AND PHICCODE = ? order by OPERATINGNUM desc"));
        for (const operating_room::UpdateColumn& column : operating_room::UpdateColumns())
            updates_.push_back(writer_.Prepare(QStringLiteral("UPDATE STATION..TBORMASTERFILE SET ") + column.column +
                                               QStringLiteral("= ? WHERE OPERATINGNUM = ?")));
        row_ = writer_.Prepare(QStringLiteral("SELECT * FROM STATION..tbORMasterFile WHERE OperatingNum = ?"));
    }

    void Save(const operating_room::OperationRecord& record)
    {
        writer_.Exec("BEGIN IMMEDIATE");
        std::vector<bench::Bound> values;
        for (int i = 0; i < record.values.size(); ++i) {
            if (i != 30)
                values.push_back(bench::Bound::Of(record.values[i]));
        }
        writer_.Run(insert_, values);
        const qint64 number = qint64(writer_.Single(readBack_, {values[1], values[3], values[29], values[34]}));
        for (std::size_t i = 0; i < updates_.size(); ++i)
            writer_.Run(updates_[i], {bench::Bound::Of(record.updates[int(i)].second), number});
        writer_.Single(row_, {number});
        writer_.Exec("COMMIT");
    }
    void Pragma(const QString& pragma) { writer_.Exec(pragma); }

private:
    bench::RawWriter writer_;
    int insert_ = 0;
    int readBack_ = 0;
    std::vector<int> updates_;
    int row_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv, bench::Start::Kind::Console);
    const QString path = start.File(QStringLiteral("bench_operation_save.sqlite"));
    bench::CopyOfFilledFile(path, [](const QString& file) {
        Out() << "Filling the operation records of " << file << " to " << kRecords << "...\n" << Qt::flush;
        FillRecords(*server::Open(file));
    });
    auto conn = server::Open(path);
    const operating_room::OperationRecord record = Record(kRecords / 2);
    RawSave raw(path);
    bench::SyncPasses{
        .what = QStringLiteral("BRLO operation record (call and 30 updates), %1 records").arg(kRecords),
        .file = path,
        .ceiling = 2,
        .rounds = kRounds,
        .floorPragma = [&](const QString& pragma) { raw.Pragma(pragma); },
        .programRound = [&] {
            return bench::MeanMilliseconds(kSaves, [&] {
                if (operating_room::SaveOperationRecord(*conn, record).operatingNum.isEmpty())
                    qFatal("the save read back no number");
            });
        },
        .floorRound = [&] { return bench::MeanMilliseconds(kSaves, [&] { raw.Save(record); }); },
    }.Run(*conn);
    return 0;
}
