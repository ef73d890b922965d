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
#include "bench/BenchDrugs.h"
#include "bench/FilledHospital.h"
#include "bench/SlipPostingBench.h"

namespace {

constexpr int kVisits = 100000;
constexpr int kLines = 40;

}  // namespace

int main(int argc, char** argv)
{
    const bench::Start start(argc, argv);
    const QString path = start.File(QStringLiteral("late_charges_100k.sqlite"));
    const bench::Hospital hospital = bench::FilledHospital(path, kVisits);
    db::Connection& conn = hospital.Conn();
    const bench::Visit visit = bench::VisitAt(conn, kVisits / 3);
    bench::OfferedDrugs drugs(conn);
    charges::SlipPostingInput slip = bench::Slip(visit, drugs.Drug(), kLines);
    slip.caller = modGlobals::SlipCaller::ReceivableUpdate;
    slip.doctorCode = QStringLiteral(" ");
    slip.doctorName.clear();
    slip.tagPackageStockLines = false;
    slip.lateChargesIdNum = visit.idNum;

    bench::RawPost raw(path);
    raw.SettleLateCharges(true);
    bench::PrintSlipPosting(conn, path, raw, slip, QStringLiteral("late-charge slip of %1 lines (half supplies), 100,000 visits").arg(kLines), 2);
    return 0;
}
