// bench_late_charges_list [FOLDER]: Receivable Update's list of charges entered for a visit holding 2,000
// of 1,000,000 posted lines, against the raw SQLite query of the same rows.
//
// Fills an embedded hospital (in FOLDER, a temporary folder by default; a file already there is used as
// it is) with 1,000,000 billing lines over 500 ER visits, 2,000 lines each. For the visit it times, over
// five rounds of ten runs each: the list as the window shows it (Get_Charges until the grid is filled and
// painted); the list procedure's call alone (the database layer's part); and the raw query: the
// procedure's statement as the embedded server translates it, prepared and stepped on a SQLite handle of
// its own with the same functions and indexes, every column read. Build it in Release.
#include "bench/PostedListBench.h"
#include "receivables/update/frmRecievable.h"

int main(int argc, char** argv)
{
    return bench::RunPostedListBench<receivables::frmRecievable>(
        argc, argv,
        {QStringLiteral("late-1000000.sqlite"), 500, 2000, QStringLiteral("charges entered, 2,000 of 1,000,000 lines"), 1.5});
}
