// bench_charge_post [FOLDER]: posting a charge slip of 40 lines, half of them supplies, on a hospital of
// 100,000 visits, against the same rows written by prepared statements.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default; a file
// filled before is kept as filled and each run works on a copy of it, since the slips of a run pile onto
// its visit). Then, over fifteen rounds of ten slips:
// the slip posted through its transaction as Post Charges runs it (the number drawn past the numbers in
// use, 20 stock-card movements through the drug component with their print-buffer lines, 20 charge lines
// through the charging procedure, which adds their buffer lines); and the floor: the counter moved and read,
// the workstation's buffer emptied, and the same 40 lines and 40 buffer lines inserted by prepared
// statements on a SQLite handle of its own in one transaction, with the program's durability
// (synchronous=FULL); then both again without the disk's sync. It prints the medians and each ratio
// beside its ceiling. Build it in Release.
#include "bench/SlipPostingBench.h"
#include "bench/StatementCounts.h"
#include "charges/window/OpenChargePosting.h"

int main(int argc, char** argv)
{
    return bench::SlipBench{
        .file = QStringLiteral("charges_100k.sqlite"),
        .what = QStringLiteral("charge slip of 40 lines (half supplies), 100,000 visits"),
        .ceiling = 3,
        // The visit read again as Post Charges' save reads it, for a registration classed for charges (the
        // window refuses a walk-in's, which is assessed in cash).
        .shape = [](db::Connection& conn, charges::SlipPostingInput& slip, bench::RawPost&, const bench::Visit& visit) {
            conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET PatientClassification = 'C' WHERE IDNum = ?"), {visit.idNum});
            slip.guard = charges::ChargePostingGuard(visit.idNum);
        },
        .more = [](db::Connection& conn, bench::RawPost& raw, const charges::SlipPostingInput& slip) {
            bench::PrintStatementCounts(QStringLiteral("statements per charge slip of 40 lines"), [&] { charges::PostChargeSlip(conn, slip); },
                                        [&] { raw.Post(slip); }, [&] { return raw.StatementsRun(); }, 1.3);
        },
    }.Run(argc, argv);
}
