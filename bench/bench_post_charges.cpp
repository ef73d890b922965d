// bench_post_charges [FOLDER]: Post Charges opened on a visit holding 1,000 of 1,000,000 posted lines,
// against the raw SQLite query of the same rows.
//
// Fills an embedded hospital (in FOLDER, a temporary folder by default; a file already there is used as
// it is) with 1,000,000 billing lines over 1,000 ER visits, 1,000 lines each. For the visit it times, over
// five rounds of ten runs each: the posted list as the window shows it when it becomes active (Get_Charges
// until the grid is filled and painted); the list procedure's call alone (the database layer's part); and
// the raw query: the procedure's statement as the embedded server translates it, prepared and stepped on
// a SQLite handle of its own with the same functions and indexes, every column read. Build it in Release.
#include "bench/PostedListBench.h"
#include "charges/window/frmCharge.h"

int main(int argc, char** argv)
{
    return bench::RunPostedListBench<charges::frmCharge>(
        argc, argv,
        {QStringLiteral("posted-1000000.sqlite"), 1000, 1000, QStringLiteral("posted list of 1,000 of 1,000,000 lines"), 2});
}
