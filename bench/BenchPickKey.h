#pragma once
#include "session/core/PickKey.h"

// The benchmarks stand in for the main window's start-up and for the Patient List's opening of a chart.
ER_PICK_OPENER(Bench)

inline session::PickKey PickKeyForBench()
{
    return session::openers::Bench::Key();
}
