#pragma once
#include <QString>

#include "session/shared/PatientHeader.h"

namespace requests {

// What the request-form windows opened from the chart print of its patient: the header boxes, whether
// the chart is an in-patient one (the Patient List's option it was opened with), the room class of the
// admission, and the stay's account number.
struct ChartFormPatient {
    session::PatientHeader header;
    bool inPatient = false;
    QString accommodation;
    QString accountNumber;
};

}  // namespace requests
