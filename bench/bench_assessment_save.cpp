// bench_assessment_save [FOLDER]: a cash assessment of 40 lines saved on a hospital of 100,000 visits, and
// the list of a visit's 500 assessment lines among 1,000,000, each against its floor.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default; a file
// filled before is kept as filled and each run works on a copy of it, since the lines a run saves pile onto
// its visit). The save, over five rounds of ten: the assessment through its
// transaction as the cash window runs it (the visit's condition read again, the number drawn, this
// workstation's slip lines emptied, 40 lines through the entry procedure, four of them oxygen with their
// tank readings); and the floor: the counter moved and read, the slip lines emptied, the same 40 lines (each
// numbered and named from the catalogue as the entry procedure does) and four readings inserted by prepared
// statements on a SQLite handle of its own in one transaction, with the program's durability
// (synchronous=FULL); then both again without the disk's sync. One save of each side, untimed, must store
// the same rows. The list: the status
// procedure for the visit, against its query prepared and stepped by hand. It prints the medians and each
// ratio beside its ceiling. Build it in Release.
#include "bench/AssessmentSaveBench.h"

int main(int argc, char** argv)
{
    return bench::assessments::Run(argc, argv, bench::assessments::Kind::Cash);
}
