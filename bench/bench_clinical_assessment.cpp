// bench_clinical_assessment [FOLDER]: a clinical departments' assessment of 40 lines (remarks on each, a
// specimen on some) saved on a hospital of 100,000 visits, and the clinical list of a visit's 500 lines
// among 1,000,000, each against its floor, as bench_assessment_save measures the cash window's. Build it
// in Release.
#include "bench/AssessmentSaveBench.h"

int main(int argc, char** argv)
{
    return bench::assessments::Run(argc, argv, bench::assessments::Kind::Clinical);
}
