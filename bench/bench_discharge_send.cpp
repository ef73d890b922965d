// bench_discharge_send [FOLDER]: a discharge order's Send Final transaction on a 100,000-visit hospital,
// against the same writes by prepared statements through SQLite's C interface.
//
// Fills a hospital afresh (in FOLDER, a temporary folder by default) with 100,000 persons and visits, the
// case-rate catalogue and the checklist's items. Each of five rounds sends the order of visit A twenty
// times as the window's save core writes it (the guards, 30 doctors' fees in three grids, 9 coded
// diagnoses with their rows of STATION..tbPxICDRVS, the notice, 20 checklist items of which 10 checked,
// the ER fee) and the same statements for visit B twenty times on a handle of its own, each send in one
// transaction; with the program's durability (synchronous=FULL), then without the sync. It prints the
// medians (milliseconds per send) and the ratios. Build it in Release.

#include <QCoreApplication>
#include <QFile>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/DischargeOrders.h"
#include "bench/RawSqlite.h"
#include "bench/SyncPasses.h"
#include "discharge_order/data/DischargeOrderData.h"
#include "discharge_order/data/DischargeOrderSave.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

using namespace discharge_order;
using bench::Median;
using bench::Out;

const int kRounds = bench::Times(5);
const int kSends = bench::Times(20);  // each round times this many sends and gives their mean
const int kVisits = bench::kDischargeVisits;
constexpr int kDiagnoses = 9;
constexpr int kCheckList = 20;

const char* const kCodes[kDiagnoses] = {"J18.9", "A91", "A09", "I10", "R50.9", "K35.8", "N39.0", "J45.9", "S01.8"};

void AddCatalogue(db::Connection& conn)
{
    db::Transaction transaction(conn);
    // The demo hospital the filler starts from may hold the package, the checklist and the fee already.
    conn.Execute(QStringLiteral("INSERT INTO MEDICARE..tbMedPackage (PackageID, Package, Amount, PF, CaseRatePercentage, isAllowSecondCR) "
                                "SELECT 'MCR-PNEU', 'PNEUMONIA', 15000, 4500, 100, 1 WHERE NOT EXISTS "
                                "(SELECT 1 FROM MEDICARE..tbMedPackage WHERE PackageID = 'MCR-PNEU')"));
    for (const char* code : kCodes) {
        conn.Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbicddiagmain (code, Description) SELECT ?, ? WHERE NOT EXISTS "
                                    "(SELECT 1 FROM BUILD_FILE..tbicddiagmain WHERE code = ?)"),
                     {QString::fromLatin1(code), QStringLiteral("DIAGNOSIS ") + QString::fromLatin1(code), QString::fromLatin1(code)});
        conn.Execute(QStringLiteral("INSERT INTO MEDICARE..tbMed_MedicalCaseRates (ICDCode, Description, PackageID) VALUES (?, 'CASE RATE', 'MCR-PNEU')"),
                     {QString::fromLatin1(code)});
    }
    for (int item = 1; item <= kCheckList; ++item)
        conn.Execute(QStringLiteral("INSERT INTO STATION..tbNurse_BillingCheckListItem (ItemID, Description, DefaultStatus, Status) "
                                    "SELECT ?, ?, '1', '1' WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurse_BillingCheckListItem WHERE ItemID = ?)"),
                     {item, QStringLiteral("CHECKLIST ITEM %1").arg(item), item});
    conn.Execute(QStringLiteral("INSERT INTO STATION..tbERAdditionalFee (ItemID, Amount) SELECT 'E009', 150 WHERE NOT EXISTS "
                                "(SELECT 1 FROM STATION..tbERAdditionalFee WHERE ItemID = 'E009')"));
    transaction.Commit();
}

DischargeOrderRecord Order(const QString& idNum, int round)
{
    DischargeOrderRecord record = bench::FinalOrder(idNum);
    NoticeInputs& in = record.Notice;
    in.Remarks = QStringLiteral("ROUND %1").arg(round);
    for (int i = 0; i < kDiagnoses; ++i)
        in.Coded.append({QString(), QString::fromLatin1(kCodes[i]), QString(), QStringLiteral("DIAGNOSIS ") + QString::fromLatin1(kCodes[i]),
                         QString(), QStringLiteral("PNEUMONIA"), QStringLiteral("10,500"), QStringLiteral("4,500"), QString(),
                         i == 0 ? CaseRateTag::First : i == 1 ? CaseRateTag::Second : CaseRateTag::None});
    for (int item = 1; item <= kCheckList; ++item)
        record.CheckList.append({QString::number(item), item % 2 == 0 ? QStringLiteral("2") : QStringLiteral("1")});
    record.WriteCheckList = true;
    record.AddERFee = true;
    record.RefuseWhenRequestsPending = true;
    return record;
}

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv, bench::Start::Kind::Console);
    const QString path = start.File(QStringLiteral("discharge-100000.sqlite"));
    // Filled afresh: the sends and revocations of a run would not survive a second one.
    const bench::Hospital hospital = bench::FilledHospital(path, kVisits, bench::Hospital::Reuse::Afresh);
    db::Connection& conn = hospital.Conn();
    session::Switches().LoadParameters();
    AddCatalogue(conn);
    const QStringList visits = bench::TwoVisits(conn);
    bench::RawWriter floor(path);
    bench::RawSend raw(floor);

    // One send a round timed the disk's sync more than the send: each round times kSends of them (the
    // window's read of the notice before each, which the guard compares, untimed).
    int sent = 0;
    DischargeOrderRecord record;
    const auto programRound = [&] {
        return bench::MeanMillisecondsAfter(
            kSends,
            [&] {
                record = Order(visits[0], sent++);
                record.Loaded = bench::LoadedNoticeOf(conn, visits[0]);
            },
            [&] { WriteDischargeOrder(conn, record); });
    };
    const auto floorRound = [&] {
        return bench::MeanMillisecondsAfter(kSends, [&] { record = Order(visits[1], sent++); }, [&] { raw.Run(record); });
    };
    bench::SyncPasses{
        .what = QStringLiteral("Send Final of 30 doctors, 9 diagnoses, 20 checklist items, %1 visits").arg(kVisits),
        .file = path,
        .ceiling = 2,
        .rounds = kRounds,
        .floorPragma = [&](const QString& pragma) { floor.Exec(pragma); },
        .programRound = programRound,
        .floorRound = floorRound,
    }.Run(conn);
    return 0;
}
