// bench_late_charge_post [FOLDER]: posting a late-charge slip of 40 lines, half of them supplies, on a
// hospital of 100,000 visits, against the same rows written by prepared statements.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default; a file
// filled before is kept as filled and each run works on a copy of it, since the slips of a run pile onto
// its visit). Then, over fifteen rounds of ten slips: the slip posted through its
// transaction as Receivable Update runs it (the late-charge number drawn past the numbers in use, 20
// stock-card movements with their print-buffer lines, 20 charge lines, the visit's late charges settled);
// and the floor: the same rows by prepared statements on a SQLite handle of its own in one transaction,
// with the program's durability (synchronous=FULL); then both again without the disk's sync. It prints
// the medians and each ratio beside its ceiling. Build it in Release.
#include "bench/SlipPostingBench.h"

int main(int argc, char** argv)
{
    return bench::SlipBench{
        .file = QStringLiteral("late_charges_100k.sqlite"),
        .what = QStringLiteral("late-charge slip of 40 lines (half supplies), 100,000 visits"),
        .ceiling = 2,
        .shape = [](db::Connection&, charges::SlipPostingInput& slip, bench::RawPost& raw, const bench::Visit& visit) {
            slip.caller = modGlobals::SlipCaller::ReceivableUpdate;
            slip.doctorCode = QStringLiteral(" ");
            slip.doctorName.clear();
            slip.tagPackageStockLines = false;
            slip.lateChargesIdNum = visit.idNum;
            // The account read again as Receivable Update's save reads it: not invoiced meanwhile.
            slip.guard = {visit.idNum, {}};
            slip.guard.Check(modGlobals::VisitState::Invoiced, {});
            raw.SettleLateCharges(true);
        },
        .more = {},
    }.Run(argc, argv);
}
