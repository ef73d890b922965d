// bench_cash_cm_save [FOLDER]: the cash credit-memo advice of twenty paid items on a 100,000-visit hospital
// against the same reads and writes by prepared statements through SQLite's C interface.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default; a file
// already there is used as it is) and gives one visit a receipt of twenty paid items for every save to come,
// so that each save advises items still waiting. A save reads the receipt's items again, draws the advice
// number and writes the twenty advices in one transaction, as the window's save does; the floor runs the
// same statements, each prepared once. Both sides run with synchronous=FULL, then OFF. It prints the
// medians and the ratios. Build it in Release.
#include <QApplication>

#include "bench/BenchFigures.h"
#include "bench/FilledHospital.h"
#include "bench/RawSqlite.h"
#include "bench/SyncPasses.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "receivables/CashCMAdviceSave.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

const int kVisits = bench::Rows(100000);
const int kRounds = bench::Times(5);
const int kSaves = bench::Times(10);
constexpr int kItems = 20;
// Every save of both sides and both passes has a receipt of its own.
const int kReceipts = 2 * 2 * kRounds * kSaves;

using bench::Out;

QString Receipt(int number)
{
    return QStringLiteral("OR-BENCH-%1").arg(number, 4, 10, QLatin1Char('0'));
}

QString Item(int item)
{
    return QStringLiteral("BI%1").arg(item, 2, 10, QLatin1Char('0'));
}

// The visit's paid receipts, twenty items each, and the advice counter.
void AddReceipts(db::Connection& conn, const QString& idNum)
{
    db::Transaction transaction(conn);
    for (int receipt = 0; receipt < kReceipts; ++receipt)
        for (int item = 0; item < kItems; ++item)
            conn.Execute(QStringLiteral("INSERT INTO BILLING..tbCashAssessment (AssessNum, IDNum, RevenueID, ItemID, Quantity, UnitPrice, "
                                        "Amount, TransDate, StationID, ORNumber, RecordStatus) "
                                        "VALUES (?, ?, 'HS', ?, 2, 150, 300, '2026-12-14 09:00:00', 'ER', ?, 'P')"),
                         {QStringLiteral("C%1T").arg(receipt), idNum, Item(item), Receipt(receipt)});
    if (conn.Open(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbAssessmentNum")).Number(0) == 0)
        conn.Execute(QStringLiteral("INSERT INTO BILLING..tbAssessmentNum (CMAdvisenum) VALUES (57)"));
    transaction.Commit();
}

receivables::CashCMAdviceInput AdviceOf(const QString& idNum, int receipt)
{
    receivables::CashCMAdviceInput in;
    in.idNum = idNum;
    in.orNumber = Receipt(receipt);
    in.patientName = QStringLiteral("DELA CRUZ, JUAN");
    in.user = QStringLiteral("ERNURSE");
    for (int item = 0; item < kItems; ++item)
        in.items.push_back({item + 1, Item(item), QStringLiteral("HS"), QStringLiteral("HEART STATION EXAM"), QStringLiteral("2.00"),
                            QStringLiteral("300.00")});
    return in;
}

// The save's statements prepared once, in one transaction.
class RawSave {
public:
    explicit RawSave(const QString& path) : writer_(path, kStatements) {}

    void Save(const receivables::CashCMAdviceInput& in)
    {
        writer_.Exec("BEGIN IMMEDIATE");
        // What every item of the advice binds alike, converted once.
        const bench::Utf8 receipt = in.orNumber, name = in.patientName, user = in.user;
        writer_.All(kStates, {in.idNum, "ER", receipt});
        writer_.Run(kDraw, {});
        const bench::Utf8 advice = QStringLiteral("ER") + QString::number(qint64(writer_.Single(kCounter, {})) - 1);
        for (const receivables::CashCMItem& item : in.items)
            writer_.Run(kAdvise, {advice, receipt, item.revenueId, item.itemCode, name, 150, 2, 300, user});
        writer_.Exec("COMMIT");
    }
    void Pragma(const QString& pragma) { writer_.Exec(pragma); }

private:
    enum { kStates, kDraw, kCounter, kAdvise };
    static constexpr const char* kStatements[] = {
        "SELECT '' AS Pic, A.ItemID, A.RevenueID,"
        " COALESCE(R.OtherRevenue, H.HSExam, D.LastName + ', ' + D.FirstName, M.ItemName, '') AS Description,"
        " A.Quantity, A.Amount, COALESCE(C.Status, '0') AS CMStatus, '' AS Selected, COALESCE(C.CMAdviseNum, '') AS CMAdviseNum"
        " FROM BILLING..tbCashAssessment A"
        " LEFT JOIN BUILD_FILE..tbCoOtherRevenue R ON R.OtherSectionID = A.RevenueID AND R.OtherRevenueID = A.ItemID"
        " LEFT JOIN BUILD_FILE..tbCoHSExam H ON A.RevenueID = 'HS' AND H.HSExamID = A.ItemID"
        " LEFT JOIN BUILD_FILE..tbCoDoctor D ON A.RevenueID = 'MD' AND D.DoctorID = A.ItemID"
        " LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = A.ItemID"
        " LEFT JOIN BILLING..tbCashCMAdvise C ON C.ORNumber = A.ORNumber AND C.RevenueID = A.RevenueID AND C.ItemID = A.ItemID"
        " WHERE A.IDNum = ? AND A.StationID = ? AND A.ORNumber = ?"
        " ORDER BY A.TransDate",
        "UPDATE BILLING..tbAssessmentNum SET CMAdvisenum = CMAdvisenum + 1",
        "SELECT CMAdvisenum FROM BILLING..tbAssessmentNum",
        "INSERT INTO BILLING..tbCashCMAdvise (CMAdviseNum, ORNumber, RevenueID, ItemID, Status, PatientName, UnitPrice, Quantity, "
        "Amount, UserID, AdviseDate) VALUES (?, ?, ?, ?, '2', ?, ?, ?, ?, ?, GETDATE())",
    };

    bench::RawWriter writer_;
};

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("cash-cm-save-100000.sqlite"));
    const bench::Hospital hospital = bench::FilledHospital(path, kVisits);
    db::Connection& conn = hospital.Conn();
    db::Recordset visit = conn.Open(QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbOutPatient ORDER BY IDNum"));
    visit.Move(kVisits / 2);
    const QString idNum = visit.Text(0);
    conn.Execute(QStringLiteral("DELETE FROM BILLING..tbCashCMAdvise WHERE ORNumber LIKE 'OR-BENCH-%'"));
    conn.Execute(QStringLiteral("DELETE FROM BILLING..tbCashAssessment WHERE ORNumber LIKE 'OR-BENCH-%'"));
    AddReceipts(conn, idNum);
    RawSave raw(path);
    int next = 0;
    bench::SyncPasses{
        .what = QStringLiteral("Credit-memo advice of 20 paid items, 100,000 visits"),
        .file = path,
        .ceiling = 2,
        .rounds = kRounds,
        .floorPragma = [&](const QString& pragma) { raw.Pragma(pragma); },
        .programRound = [&] {
            return bench::MeanMilliseconds(kSaves, [&] { receivables::SaveCashCMAdvice(conn, AdviceOf(idNum, next++)); });
        },
        .floorRound = [&] { return bench::MeanMilliseconds(kSaves, [&] { raw.Save(AdviceOf(idNum, next++)); }); },
    }.Run(conn);
    return 0;
}
