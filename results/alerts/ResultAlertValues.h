#pragma once
#include <QString>

// The program-wide values of the result alert windows.
namespace results {

struct ResultAlertValues {
    // The radiology section the examination inquiry lists: "XR", "US" or "CT".
    QString RadiologyInquiryKind;
};

// Reset with the other program-wide values.
ResultAlertValues& AlertWindows();

}  // namespace results
