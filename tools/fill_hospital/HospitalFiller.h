#pragma once
#include <QtGlobal>

#include <QString>

// Fills a hospital with many persons and visits, for benchmarks of the searches and lists.
namespace fill {

// Adds n persons, each with one visit, to the hospital in the file (created with the demo hospital when
// it does not exist), in one transaction: about one visit in seven belongs to an
// out-patient clinic (no ER register entry), the rest to the ER. Visits are spread over the two years
// before the server clock; those of the last twelve hours are still open, one in a hundred is revoked,
// the others are discharged. Codes are taken from the file's catalogues. The same seed gives the same
// persons and visits; numbers follow those already in the file, and the counters are moved past them.
void FillHospital(const QString& path, int n, quint32 seed = 1);

}  // namespace fill
