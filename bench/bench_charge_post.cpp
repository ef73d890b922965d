// bench_charge_post [FOLDER]: posting a charge slip of 40 lines, half of them supplies, on a hospital of
// 100,000 visits, against the same rows written by prepared statements.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default; a file
// already there is used as it is, with the slips of earlier runs). Then, over five rounds of ten slips:
// the slip posted through its transaction as Post Charges runs it (the number drawn past the numbers in
// use, 20 stock-card movements through the drug component with their print-buffer lines, 20 charge lines
// through the charging procedure, which adds their buffer lines); and the floor: the counter moved and read,
// the workstation's buffer emptied, and the same 40 lines and 40 buffer lines inserted by prepared
// statements on a SQLite handle of its own in one transaction, with the program's durability
// (synchronous=FULL); then both again without the disk's sync. It prints the medians and each ratio
// beside its ceiling. Build it in Release.
#include <QApplication>
#include <QFile>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/BenchFolder.h"
#include "bench/SlipPostingBench.h"
#include "bench/StatementCounts.h"
#include "bench/SyncPasses.h"
#include "charges/posting/SlipPosting.h"
#include "components/drugs/DrugCatalog.h"
#include "components/login/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/db/ServerClock.h"
#include "platform/db/SqlValues.h"
#include "platform/server/EmbeddedServer.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace {

constexpr int kRounds = 5;
constexpr int kSlips = 10;  // each round times this many slips and gives their mean
constexpr int kVisits = 100000;
constexpr int kLines = 40;

using bench::Median;
using bench::Out;
using bench::RawPost;
using bench::Visit;

}  // namespace

int main(int argc, char** argv)
{
    db::SetUpProcess();  // as the program starts
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::BenchFolder folder(argc, argv);
    const QString path = folder.File(QStringLiteral("charges_100k.sqlite"));
    if (!QFile::exists(path)) {
        Out() << "Filling " << path << " with 100,000 visits...\n";
        Out().flush();
        fill::FillHospital(path, kVisits);
    }
    auto conn = server::Open(path);
    const Visit visit = bench::VisitAt(*conn, kVisits / 3);
    DrugCatalog::clsDrug drug;
    components::OfferConnection(&drug, QStringLiteral("bench"), conn.get());
    drug.InitConnect(QStringLiteral("bench"));
    const charges::SlipPostingInput slip = bench::Slip(visit, drug, kLines);

    RawPost raw(path);
    bench::SyncPasses{
        .what = QStringLiteral("charge slip of %1 lines (half supplies), 100,000 visits").arg(kLines),
        .file = path,
        .ceiling = 3,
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
    bench::PrintStatementCounts(
        QStringLiteral("statements per charge slip of %1 lines").arg(kLines), [&] { charges::PostChargeSlip(*conn, slip); },
        [&] { raw.Post(slip); }, [&] { return raw.StatementsRun(); }, 1.3);
    components::WithdrawConnection(&drug);
    return 0;
}
