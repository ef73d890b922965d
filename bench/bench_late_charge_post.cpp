// bench_late_charge_post [FOLDER]: posting a late-charge slip of 40 lines, half of them supplies, on a
// hospital of 100,000 visits, against the same rows written by prepared statements.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default; a file
// already there is used as it is). Then, over five rounds of ten slips: the slip posted through its
// transaction as Receivable Update runs it (the late-charge number drawn past the numbers in use, 20
// stock-card movements with their print-buffer lines, 20 charge lines, the visit's late charges settled);
// and the floor: the same rows by prepared statements on a SQLite handle of its own in one transaction,
// with the program's durability (synchronous=FULL); then both again without the disk's sync. It prints
// the medians and each ratio beside its ceiling. Build it in Release.
#include <QApplication>
#include <QFile>

#include "bench/BenchFigures.h"
#include "bench/BenchFolder.h"
#include "bench/SlipPostingBench.h"
#include "bench/SyncPasses.h"
#include "components/login/SharedConnection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

constexpr int kRounds = 5;
constexpr int kSlips = 10;  // each round times this many slips and gives their mean
constexpr int kVisits = 100000;
constexpr int kLines = 40;

}  // namespace

int main(int argc, char** argv)
{
    db::SetUpProcess();  // as the program starts
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::BenchFolder folder(argc, argv);
    const QString path = folder.File(QStringLiteral("late_charges_100k.sqlite"));
    if (!QFile::exists(path)) {
        bench::Out() << "Filling " << path << " with 100,000 visits...\n";
        bench::Out().flush();
        fill::FillHospital(path, kVisits);
    }
    auto conn = server::Open(path);
    const bench::Visit visit = bench::VisitAt(*conn, kVisits / 3);
    DrugCatalog::clsDrug drug;
    components::OfferConnection(&drug, QStringLiteral("bench"), conn.get());
    drug.InitConnect(QStringLiteral("bench"));
    charges::SlipPostingInput slip = bench::Slip(visit, drug, kLines);
    slip.caller = modGlobals::SlipCaller::ReceivableUpdate;
    slip.doctorCode = QStringLiteral(" ");
    slip.doctorName.clear();
    slip.tagPackageStockLines = false;
    slip.lateChargesIdNum = visit.idNum;

    bench::RawPost raw(path);
    raw.SettleLateCharges(true);
    bench::SyncPasses{
        .what = QStringLiteral("late-charge slip of %1 lines (half supplies), 100,000 visits").arg(kLines),
        .file = path,
        .ceiling = 2,
        .rounds = kRounds,
        .floorPragma = [&](const QString& pragma) { raw.Pragma(pragma); },
        .programRound = [&] {
            return bench::MeanMilliseconds(kSlips, [&] {
                if (charges::PostChargeSlip(*conn, slip).slipNumber.isEmpty())
                    qFatal("the slip drew no number");
            });
        },
        .floorRound = [&] { return bench::MeanMilliseconds(kSlips, [&] { raw.Post(slip); }); },
    }.Run(*conn);
    components::WithdrawConnection(&drug);
    return 0;
}
