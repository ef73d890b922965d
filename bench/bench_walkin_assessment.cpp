// bench_walkin_assessment [FOLDER]: a walk-in assessment of 40 lines saved under 'CASH' on a hospital of
// 100,000 visits, and the list of the 1,000 walk-in lines of the last 24 hours among 1,000,000 assessment
// lines (as many older walk-ins among them), each against its floor.
//
// Fills an embedded hospital with the hospital filler (in FOLDER, a temporary folder by default; a file
// already there is used as it is). The list first: the status procedure for 'CASH', against its query
// (the last 24 hours bound) prepared and stepped by hand. The save, over five rounds of ten: the
// assessment through its transaction as the walk-in window runs it (the charge-slip number drawn past the
// numbers billing holds, this workstation's slip lines emptied, 40 lines through the entry procedure);
// and the floor: the counter moved and read past the numbers billing holds, the slip lines emptied and the
// same 40 lines inserted, each numbered and named from the catalogue as the entry procedure does, by
// prepared statements on a SQLite handle of its own in one transaction, with the program's durability
// (synchronous=FULL); then both again without the disk's sync. One save of each side, untimed, must store
// the same rows. It prints the medians and each ratio
// beside its ceiling. Build it in Release.
#include "bench/AssessmentSaveBench.h"

int main(int argc, char** argv)
{
    return bench::assessments::Run(argc, argv, bench::assessments::Kind::WalkIn);
}
