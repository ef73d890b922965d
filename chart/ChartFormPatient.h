#pragma once
#include "requests/forms/ChartFormPatient.h"

namespace chart {

class frmFinal;

// The chart's patient as the request-form windows print it: header, in-patient mode, the admission's
// room class (read now), and the stay's account number.
requests::ChartFormPatient ChartFormPatientOf(const frmFinal& chart);

}  // namespace chart
