#pragma once
#include <QString>

#include "bench/BenchStart.h"
#include "tools/fill_hospital/HospitalFiller.h"

namespace bench {

// A hospital of `visits` persons with a visit each, as the hospital filler makes it (see Hospital).
inline Hospital FilledHospital(const QString& path, int visits, Hospital::Reuse reuse = Hospital::Reuse::Kept)
{
    return Hospital(path, QStringLiteral("%L1 visits").arg(visits), [visits](const QString& file) { fill::FillHospital(file, visits); },
                    reuse);
}

}  // namespace bench
