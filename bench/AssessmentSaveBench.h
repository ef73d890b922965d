#pragma once
// The assessment benchmarks' shared run: a 40-line save on a hospital of 100,000 visits against the same
// rows by prepared statements, and the list of a visit's 500 lines among 1,000,000 against its query,
// for the cash window (bench_assessment_save) or the clinical departments' (bench_clinical_assessment);
// for the walk-ins (bench_walkin_assessment) the save under 'CASH' and the list of the 1,000 walk-in
// lines of the last 24 hours among 1,000,000, older walk-ins among them, and that list again once 20,000
// walk-in lines of the same items from the days before have joined them (its growth).
#include <QApplication>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <memory>
#include <vector>

#include "assessment/core/AssessmentData.h"
#include "assessment/core/AssessmentSave.h"
#include "bench/BenchFigures.h"
#include "bench/BenchFolder.h"
#include "bench/BenchStart.h"
#include "bench/GrowthFigure.h"
#include "bench/RawSqlite.h"
#include "bench/SyncPasses.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/db/ServerClock.h"
#include "platform/db/SqlValues.h"
#include "platform/server/EmbeddedServer.h"
#include "platform/server/OwnPrintBuffers.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace bench::assessments {

enum class Kind { Cash, Clinical, WalkIn };



inline const int kRounds = Times(5);
inline const int kSaves = Times(10);
inline const int kVisits = Rows(100000);
inline constexpr int kLines = 40;
inline const int kListed = Rows(500);
inline const int kWalkInsListed = Rows(1000);
inline const QString kWalkInAccount = QStringLiteral("CASH");

inline int ListedLines(Kind kind) { return kind == Kind::WalkIn ? kWalkInsListed : kListed; }
inline const int kAllLines = Rows(1000000);
inline const int kLists = Times(20);
inline const QString kUser = QStringLiteral("ERNURSE");

using bench::Median;
using bench::Out;

struct Visit {
    QString idNum;
    QString hospNum;
};

// An ER visit of the file, away from its ends.
inline Visit VisitAt(db::Connection& conn, int place)
{
    db::Recordset visits = conn.Open(QStringLiteral("SELECT IDNum, HospNum FROM PATIENT_DATA..tbOutPatient ORDER BY IDNum"));
    visits.Move(place);
    return {visits.Text(0), visits.Text(1)};
}

// A line's item and its name in the catalogue.
inline QString ItemName(int i) { return QStringLiteral("BENCH ITEM NUMBER %1").arg(i); }
inline QString ItemCode(int i) { return QStringLiteral("BE%1").arg(i, 3, 10, QLatin1Char('0')); }

inline assessment::AssessmentSaveInput Assessment(const Visit& visit, Kind kind)
{
    assessment::AssessmentSaveInput in;
    const bool walkIn = kind == Kind::WalkIn;
    in.hospNum = walkIn ? kWalkInAccount : visit.hospNum;
    in.idNum = walkIn ? kWalkInAccount : visit.idNum;
    in.name = QStringLiteral("BENCH, PATIENT");
    in.user = kUser;
    in.doctorCode = QStringLiteral("D001");
    in.doctorName = QStringLiteral("VILLAREAL, ANTONIO");
    in.workstation = db::WorkstationName();
    in.now = QDateTime::currentDateTime();
    if (kind == Kind::Clinical) {
        in.caller = modGlobals::SlipCaller::ClinicalAssessment;
        in.withRemarks = true;
    } else if (walkIn) {
        in.caller = modGlobals::SlipCaller::WalkInAssessment;
    }
    if (!walkIn) {
        // The visit is read again as the windows' saves read it, the hospital letting any visit be assessed in
        // cash: its registration not revoked.
        in.guard = {visit.idNum, {}};
        in.guard.Check(modGlobals::VisitState::Revoked, modGlobals::RevokedWords());
    }
    for (int i = 0; i < kLines; ++i) {
        assessment::AssessmentLine line;
        line.row = i + 1;
        // A walk-in has no oxygen by tank reading.
        const bool oxygen = !walkIn && i % 10 == 9;
        line.department = oxygen ? QStringLiteral("OX") : QStringLiteral("ER");
        line.itemCode = ItemCode(i);
        line.description = ItemName(i);
        line.quantity = QStringLiteral("2");
        line.amount = QString::number(150 + 5 * i);
        line.oxygenReading = oxygen;
        line.initialReading = QStringLiteral("900");
        line.lastReading = QStringLiteral("700");
        line.tankNumber = QStringLiteral("7");
        line.remarks = kind == Kind::Clinical ? QStringLiteral("FOR THE MORNING ROUND") : QString();
        line.specimen = kind == Kind::Clinical && i % 5 == 0 ? QStringLiteral("S01") : QString();
        in.lines.push_back(line);
    }
    return in;
}


// The benchmark's items in the catalogue, which the entry procedure looks them up in: the "ER" and "OX"
// items are the other revenues of those sections.
inline void FillItems(const QString& path)
{
    static constexpr const char* kInsert[] = {
        "INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, OtherSectionID, OtherRevenue) VALUES (?, ?, ?)"};
    bench::RawWriter writer(path, kInsert);
    writer.Exec("BEGIN IMMEDIATE");
    for (const char* section : {"ER", "OX"})
        for (int i = 0; i < kLines; ++i)
            writer.Run(0, {ItemCode(i), section, ItemName(i)});
    writer.Exec("COMMIT");
}

// The same save by hand, doing what any program calling the hospital's entry procedure has done by the
// time the procedure returns: the number drawn (for a walk-in, past the numbers billing already holds), this
// workstation's slip lines emptied, and each line numbered one past the table's highest and named from its
// department's catalogue (else the other revenues, else the stock items) in the one INSERT, with the
// oxygen lines' tank readings. The slip lines are on the handle's own table as the embedded server gives
// the program's connection its own (ownBuffers: server::OwnPrintBufferStatements). The values go as the
// procedure stores them: the name, the doctor's name and the remarks trimmed, the unit price worked out,
// the date to the second.
class RawSave {
public:
    RawSave(const QString& path, Kind kind, const QStringList& ownBuffers)
        : writer_(path, kStatements, ownBuffers), walkIn_(kind == Kind::WalkIn)
    {
    }

    void Save(const assessment::AssessmentSaveInput& in)
    {
        writer_.Exec("BEGIN IMMEDIATE");
        const QDateTime now = in.now;
        // What every line of the save binds alike, converted once.
        const Utf8 when = db::ToBound(QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()))).toString();
        const Utf8 host = db::WorkstationName();
        QString number;
        if (walkIn_) {
            do {
                writer_.Run(kMoveSlip, {});
                number = QStringLiteral("C%1T").arg(qint64(writer_.Single(kReadSlip, {})) - 1);
                const Utf8 drawn = number;
                if (writer_.All(kInBilling, {drawn, drawn, drawn}) == 0)
                    break;
            } while (true);
        } else {
            writer_.Run(kMoveCounter, {});
            number = QStringLiteral("ER%1").arg(qint64(writer_.Single(kReadCounter, {})) - 1);
        }
        writer_.Run(kEmptyPrint, {host});
        const Utf8 assessNum = number;
        const Utf8 hospNum = in.hospNum.trimmed();
        const Utf8 idNum = in.idNum.trimmed();
        const Utf8 name = in.name.trimmed();
        const Utf8 user = in.user.trimmed();
        const Utf8 untrimmedUser = in.user;
        const Utf8 doctor = in.doctorCode.trimmed();
        const Utf8 doctorName = in.doctorName.trimmed();
        for (const assessment::AssessmentLine& line : in.lines) {
            const double quantity = line.quantity.trimmed().toDouble();
            const double amount = line.amount.trimmed().toDouble();
            const Utf8 item = line.itemCode.trimmed();
            const QString departmentText = line.department.trimmed();
            const Utf8 department = departmentText;
            const LineInsert insert = LineStatement(departmentText);
            const Bound remarks = line.remarks.trimmed();
            const Bound specimen = Stored(line.specimen);
            const double unitPrice = quantity != 0 ? amount / quantity : amount;
            if (insert.ownCatalogue)
                writer_.Run(insert.index, {hospNum, idNum, name, when, item, quantity, assessNum, amount, user, department, doctor, doctorName,
                                           remarks, specimen, unitPrice, host, item, department, item, item});
            else
                writer_.Run(insert.index, {hospNum, idNum, name, when, item, quantity, assessNum, amount, user, department, doctor, doctorName,
                                           remarks, specimen, unitPrice, host, department, item, item});
            if (line.oxygenReading)
                writer_.Run(kOxygen, {idNum, assessNum, item, line.initialReading.trimmed().toDouble(), line.lastReading.trimmed().toDouble(),
                                      quantity, amount, line.tankNumber.trimmed(), untrimmedUser, "ER"});
        }
        writer_.Exec("COMMIT");
        lastNumber_ = number;
    }
    void Pragma(const QString& pragma) { writer_.Exec(pragma); }
    QString LastNumber() const { return lastNumber_; }

private:
    // A text argument as the procedure stores it: trimmed, and empty rather than NULL when none was given
    // (the remarks, trimmed alone, stay NULL when none were given).
    static QString Stored(const QString& text)
    {
        const QString trimmed = text.trimmed();
        return trimmed.isNull() ? QStringLiteral("") : trimmed;
    }

    // The line's INSERT for its department: the department's own catalogue first where it has one.
    struct LineInsert {
        int index = 0;
        bool ownCatalogue = false;
    };
    LineInsert LineStatement(const QString& department)
    {
        if (const auto found = lineStatements_.constFind(department); found != lineStatements_.constEnd())
            return *found;
        static const char* const kCatalogues[][2] = {
            {"LB", "SELECT LabExam FROM BUILD_FILE..tbCoLabExam WHERE LabExamID = ?"},
            {"XR", "SELECT XrayExam FROM BUILD_FILE..tbCoXrayExam WHERE XrayExamID = ?"},
            {"US", "SELECT UltraExam FROM BUILD_FILE..tbCoultraExam WHERE UltraExamID = ?"},
            {"CT", "SELECT CTExam FROM BUILD_FILE..tbCoCTExam WHERE CTExamID = ?"},
            {"HS", "SELECT HSExam FROM BUILD_FILE..tbCoHSExam WHERE HSExamID = ?"},
            {"NU", "SELECT NucExam FROM BUILD_FILE..tbCoNucExam WHERE NucExamID = ?"},
            {"PT", "SELECT PTExam FROM BUILD_FILE..tbCoPTExam WHERE PTExamID = ?"},
            {"MD", "SELECT LastName + ', ' + FirstName FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?"},
        };
        QString own;
        for (const auto& catalogue : kCatalogues)
            if (department == QLatin1String(catalogue[0]))
                own = QStringLiteral("(") + QLatin1String(catalogue[1]) + QStringLiteral("), ");
        const int index = writer_.Prepare(
            QStringLiteral("INSERT INTO BILLING..tbCashAssessment (LineID, HospNum, IDNum, PatientName, TransDate, ItemID, Quantity, "
                           "AssessNum, Amount, UserID, RevenueID, DoctorID, DoctorName, Remarks, SpecimenID, UnitPrice, StationID, "
                           "Workstation, RecordStatus, Description) VALUES ((SELECT ISNULL(MAX(LineID), 0) + 1 FROM "
                           "BILLING..tbCashAssessment), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'ER', ?, '', COALESCE(") +
            own +
            QStringLiteral("(SELECT OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = ? AND OtherRevenueID = ?), "
                           "(SELECT ItemName FROM INVENTORY..tbInvMaster WHERE ItemID = ?), ''))"));
        const LineInsert insert{index, !own.isEmpty()};
        lineStatements_.insert(department, insert);
        return insert;
    }

    enum { kMoveCounter, kReadCounter, kEmptyPrint, kOxygen, kMoveSlip, kReadSlip, kInBilling };
    static constexpr const char* kStatements[] = {
        "UPDATE PATIENT_DATA..tbERChargeSlip SET AssessNum = AssessNum + 1",
        "SELECT AssessNum FROM PATIENT_DATA..tbERChargeSlip",
        "DELETE FROM PATIENT_DATA..tbERAssessPrint WHERE Workstation = ?",
        "INSERT INTO STATION..tbOxygenMonitoring (IDNum, ChargeSlip, ItemID, InitialReading, LastReading, Quantity, Amount, TankNo, "
        "UserID, StationID, TransDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE())",
        "UPDATE PATIENT_DATA..tbERChargeSlip SET ChargeSlip = ChargeSlip + 1",
        "SELECT ChargeSlip FROM PATIENT_DATA..tbERChargeSlip",
        "SELECT RefNum FROM BILLING..tbBillDailyBill WHERE RefNum = ? UNION ALL SELECT RefNum FROM BILLING..tbBillOPDailyOut "
        "WHERE RefNum = ? UNION ALL SELECT RefNum FROM INVENTORY..tbInvStockcard WHERE RefNum = ?",
    };

    bench::RawWriter writer_;
    bool walkIn_;
    QHash<QString, LineInsert> lineStatements_;
    QString lastNumber_;
};

// Every column of the rows a statement answers but those named, each value with its stored type, one text a
// row; the first column of the statement is the row's key, which must run on one by one where it is not 0.
inline QStringList ColumnsOfRows(sqlite3* handle, const char* tsql, const QList<QByteArray>& bound, const QSet<QByteArray>& leftOut)
{
    QStringList rows;
    const QByteArray sql = db::tsql::Translate(QString::fromLatin1(tsql)).first().sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        qFatal("cannot prepare %s: %s", sql.constData(), sqlite3_errmsg(handle));
    for (int i = 0; i < bound.size(); ++i)
        sqlite3_bind_text(statement, i + 1, bound[i].constData(), int(bound[i].size()), SQLITE_STATIC);
    qint64 lastKey = -1;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList row;
        for (int column = 1; column < sqlite3_column_count(statement); ++column) {
            const QByteArray name = sqlite3_column_name(statement, column);
            if (leftOut.contains(name.toLower()))
                continue;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row << QStringLiteral("%1=%2:%3").arg(QString::fromLatin1(name)).arg(sqlite3_column_type(statement, column)).arg(
                       text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
        }
        rows << row.join(u' ');
        const qint64 key = sqlite3_column_int64(statement, 0);
        if (key != 0 && lastKey >= 0 && key != lastKey + 1)
            rows << QStringLiteral("(the key skips from %1 to %2)").arg(lastKey).arg(key);
        lastKey = key;
    }
    sqlite3_finalize(statement);
    return rows;
}

// The rows a save stored under its number for its account (a filled line's number may be the same): every
// column of the lines but their key and the number, and of the tank readings but their own key, each value
// with its stored type; and where the keys of the save's lines do not run on one by one.
inline QStringList StoredLines(const QString& path, const QString& number, const QString& idNum)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    QString database;
    db::RegisterTsqlFunctions(handle, &database);
    const QList<QByteArray> bound = {number.toUtf8(), idNum.toUtf8()};
    QStringList rows = ColumnsOfRows(handle, "SELECT LineID, * FROM BILLING..tbCashAssessment WHERE AssessNum = ? AND IDNum = ? ORDER BY LineID",
                                     bound, {"lineid", "assessnum"});
    // The tank readings are stamped with the server's clock when each is written, on either side.
    rows << ColumnsOfRows(handle, "SELECT 0, * FROM STATION..tbOxygenMonitoring WHERE ChargeSlip = ? AND IDNum = ? ORDER BY rowid", bound,
                          {"oxygenid", "chargeslip", "transdate"});
    sqlite3_close(handle);
    return rows;
}

// One save of each side, untimed: both must store the same rows.
inline void CheckSameRows(const QString& path, db::Connection& conn, RawSave& raw, const assessment::AssessmentSaveInput& in)
{
    const QString programs = assessment::SaveAssessment(conn, in);
    raw.Save(in);
    const QString floors = raw.LastNumber();
    const QStringList program = StoredLines(path, programs, in.idNum);
    const QStringList floor = StoredLines(path, floors, in.idNum);
    if (program.size() < kLines || program != floor) {
        for (qsizetype i = 0; i < std::max(program.size(), floor.size()); ++i)
            if (program.value(i) != floor.value(i))
                Out() << "program: " << program.value(i) << "\nfloor:   " << floor.value(i) << "\n" << Qt::flush;
        qFatal("the floor did not store the rows the program stored");
    }
}

// The list's query, as the server runs it for a visit (the clinical list adds the remarks).
inline QString StatusQuery(Kind kind)
{
    return QStringLiteral("SELECT LineID, ISNULL(PatientName, '') AS PatientName, RevenueID, ItemID, ISNULL(Description, '') AS Description,"
                          " AssessNum, Quantity, UserID, TransDate, Amount,"
                          " CASE WHEN ISNULL(RecordStatus, '') = 'R' THEN 'REVOKED' WHEN ISNULL(ORNumber, '') <> '' THEN ORNumber"
                          " WHEN ISNULL(RecordStatus, '') = 'G' THEN 'GIVEN' ELSE 'UNPAID' END AS Status") +
           (kind == Kind::Clinical ? QStringLiteral(", ISNULL(Remarks, '') AS Remarks") : QString()) +
           QStringLiteral(" FROM BILLING..tbCashAssessment WHERE IDNum = ?") +
           (kind == Kind::WalkIn ? QStringLiteral(" AND TransDate >= ?") : QString()) + QStringLiteral(" ORDER BY TransDate, LineID");
}

// The list as the window reads it.
inline db::Recordset List(db::Connection& conn, const QString& idNum, Kind kind)
{
    if (kind == Kind::Clinical)
        return conn.Call(QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"), {idNum, QStringLiteral("ER")}).rows;
    return assessment::data::AssessmentStatus(conn, idNum);
}

// The raw list's values: the account, and for the walk-ins the start of the last 24 hours.
inline QVariantList StatusValues(Kind kind, const QString& account)
{
    if (kind != Kind::WalkIn)
        return {account};
    return {account, db::ToBound(QDateTime::currentDateTime().addSecs(-24 * 3600)).toString()};
}

// A million assessment lines, 500 of them the visit's (for the walk-ins: 1,000 walk-in lines of the last
// 24 hours and as many older ones), a few revoked or paid; made once per file.
inline void FillLines(const QString& path, const QString& listed, Kind kind = Kind::Cash)
{
    static constexpr const char* kInsert[] = {
        "INSERT INTO BILLING..tbCashAssessment (AssessNum, IDNum, HospNum, RevenueID, ItemID, Description, Quantity, UnitPrice, Amount,"
        " TransDate, StationID, UserID, RecordStatus, ORNumber) VALUES (?, ?, '1', 'ER', ?, 'BENCH SERVICE', 1, 300, 300, ?, 'ER',"
        " 'ERNURSE', ?, ?)"};
    bench::RawWriter writer(path, kInsert);
    writer.Exec("PRAGMA synchronous=OFF");
    writer.Exec("BEGIN IMMEDIATE");
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime start = now.addDays(-30);
    const int listedCount = ListedLines(kind);
    for (int i = 0; i < kAllLines; ++i) {
        const int step = kAllLines / listedCount;
        const bool mine = i % step == 0;
        // The walk-ins of the day, and as many of earlier days just before them.
        const bool olderWalkIn = kind == Kind::WalkIn && i % step == 1;
        const QString visit = mine || olderWalkIn ? listed : QStringLiteral("BV%1B").arg(i / 4, 7, 10, QLatin1Char('0'));
        const QDateTime when = kind == Kind::WalkIn && mine ? now.addSecs(-i / step * 60) : start.addSecs(i);
        writer.Run(0, {QStringLiteral("ER%1").arg(i / 4), visit, QStringLiteral("E%1").arg(i % 50, 3, 10, QLatin1Char('0')),
                       db::ToBound(when).toString(), i % 7 == 0 ? QStringLiteral("R") : QString(""),
                       i % 5 == 0 ? QStringLiteral("OR-%1").arg(i) : QString()});
    }
    writer.Exec("COMMIT");
}

// The walk-ins' long history: lines of the same items on the days before the last 24 hours, written before
// the list is timed and taken away after it.
inline const int kEarlierWalkIns = Rows(20000);
inline const QString kEarlierWalkInSlip = QStringLiteral("EARLIER");

class EarlierWalkIns {
public:
    explicit EarlierWalkIns(const QString& path) : writer_(path, kStatements) {}

    void Add()
    {
        writer_.Exec("BEGIN IMMEDIATE");
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < kEarlierWalkIns; ++i)
            writer_.Run(kInsert, {kWalkInAccount, kEarlierWalkInSlip, QStringLiteral("E%1").arg(i % 50, 3, 10, QLatin1Char('0')),
                                  db::ToBound(now.addDays(-2).addSecs(-i * 60)).toString()});
        writer_.Exec("COMMIT");
        StartFromAnEmptyLog();
    }
    void Drop()
    {
        writer_.Run(kDelete, {kWalkInAccount, kEarlierWalkInSlip});
        StartFromAnEmptyLog();
    }
    // What the walk-in saves of this workstation left under 'CASH', in this run or an earlier one in the same
    // folder: they would join the day's list.
    void DropSaved() { writer_.Run(kDeleteSaved, {kWalkInAccount, db::WorkstationName()}); }

private:
    // The rows just written or taken away are copied from the write-ahead log into the file, untimed, so that
    // neither side's list reads its pages through the log.
    void StartFromAnEmptyLog() { writer_.Exec("PRAGMA wal_checkpoint(RESTART)"); }

    enum { kInsert, kDelete, kDeleteSaved };
    static constexpr const char* kStatements[] = {
        "INSERT INTO BILLING..tbCashAssessment (IDNum, HospNum, AssessNum, RevenueID, ItemID, Description, Quantity, UnitPrice, Amount,"
        " TransDate, StationID, UserID) VALUES (?, '1', ?, 'ER', ?, 'BENCH SERVICE', 1, 300, 300, ?, 'ER', 'ERNURSE')",
        "DELETE FROM BILLING..tbCashAssessment WHERE IDNum = ? AND AssessNum = ?",
        "DELETE FROM BILLING..tbCashAssessment WHERE IDNum = ? AND Workstation = ?",
    };
    bench::RawWriter writer_;
};

inline int Run(int argc, char** argv, Kind kind)
{
    db::SetUpProcess();  // as the program starts
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::BenchFolder folder(argc, argv);
    const QString path =
        folder.File(kind == Kind::WalkIn ? QStringLiteral("walkins_100k.sqlite") : QStringLiteral("assessments_100k.sqlite"));
    const auto listedOf = [kind](db::Connection& conn) { return kind == Kind::WalkIn ? kWalkInAccount : VisitAt(conn, kVisits / 2).idNum; };
    // The lines a run saves pile onto its visit (the walk-ins onto the list): each run works on a copy of the
    // file as filled.
    bench::CopyOfFilledFile(path, [&](const QString& file) {
        Out() << "Filling " << file << " with 100,000 visits and 1,000,000 assessment lines...\n" << Qt::flush;
        fill::FillHospital(file, kVisits);
        FillItems(file);
        const QString listed = listedOf(*server::Open(file));
        FillLines(file, listed, kind);
    });
    auto conn = server::Open(path);
    const Visit visit = VisitAt(*conn, kVisits / 3);
    const QString listed = listedOf(*conn);
    const int listedCount = ListedLines(kind);
    std::unique_ptr<EarlierWalkIns> earlierWalkIns;
    if (kind == Kind::WalkIn) {
        earlierWalkIns = std::make_unique<EarlierWalkIns>(path);
        earlierWalkIns->Drop();
        earlierWalkIns->DropSaved();
    }

    // The list first: the walk-ins the saves add would join it.
    {
        bench::RawSqlite reader(path);
        // The demo hospital's own walk-ins of the day join the list, on both sides.
        const int expected = reader.Run(StatusQuery(kind), StatusValues(kind, listed));
        if (expected < listedCount)
            qFatal("the raw list lacks lines");
        std::vector<double> program, floor;
        for (int round = 0; round < kRounds; ++round) {
            program.push_back(bench::MeanMilliseconds(kLists, [&] {
                if (List(*conn, listed, kind).RecordCount() != expected)
                    qFatal("the list lacks lines");
            }));
            floor.push_back(bench::MeanMilliseconds(kLists, [&] {
                if (reader.Run(StatusQuery(kind), StatusValues(kind, listed)) != expected)
                    qFatal("the raw list lacks lines");
            }));
        }
        const QString what = kind == Kind::WalkIn
                                 ? QStringLiteral("list of the 1,000 walk-in lines of the last 24 hours among 1,000,000")
                                 : QStringLiteral("list of 500 assessment lines among 1,000,000");
        bench::PrintRatio(what + QStringLiteral(" (%1)").arg(kind == Kind::WalkIn   ? QStringLiteral("walk-in assessment")
                                                             : kind == Kind::Clinical ? QStringLiteral("clinical departments' assessment")
                                                                                      : QStringLiteral("cash assessment")),
                          Median(program), QStringLiteral("raw SQLite"), Median(floor), 1.5);
        if (kind == Kind::WalkIn) {
            const auto list = [&] {
                return bench::MeanMilliseconds(kLists, [&] {
                    if (List(*conn, listed, kind).RecordCount() != expected)
                        qFatal("the list lacks lines");
                });
            };
            bench::GrowthFigure{
                .what = QStringLiteral("list of the walk-in lines of the last 24 hours"),
                .shortHistory = QStringLiteral("as filled"),
                .longHistory = QStringLiteral("with %L1 more of the same items on the days before").arg(kEarlierWalkIns),
                .rounds = kRounds,
                .shortRound = list,
                .longRound =
                    [&] {
                        earlierWalkIns->Add();
                        const double milliseconds = list();
                        earlierWalkIns->Drop();
                        return milliseconds;
                    },
            }.Run();
        }
    }

    const assessment::AssessmentSaveInput in = Assessment(visit, kind);
    const QString name = kind == Kind::Clinical ? QStringLiteral("clinical departments' assessment")
                         : kind == Kind::WalkIn ? QStringLiteral("walk-in assessment")
                                                : QStringLiteral("cash assessment");
    RawSave raw(path, kind, server::OwnPrintBufferStatements(*conn));
    CheckSameRows(path, *conn, raw, in);
    bench::SyncPasses{
        .what = QStringLiteral("%1 of %2 lines%3, 100,000 visits")
                    .arg(name)
                    .arg(kLines)
                    .arg(kind == Kind::WalkIn ? QString() : QStringLiteral(" (4 with tank readings)")),
        .file = path,
        .ceiling = 2,
        .rounds = kRounds,
        .floorPragma = [&](const QString& pragma) { raw.Pragma(pragma); },
        .programRound = [&] {
            return bench::MeanMilliseconds(kSaves, [&] {
                if (assessment::SaveAssessment(*conn, in).isEmpty())
                    qFatal("the assessment drew no number");
            });
        },
        .floorRound = [&] { return bench::MeanMilliseconds(kSaves, [&] { raw.Save(in); }); },
    }.Run(*conn);

    return 0;
}

}  // namespace bench::assessments
