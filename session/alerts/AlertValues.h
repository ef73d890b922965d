#pragma once
#include <QString>

// The program-wide values of the alerts and of the two small shared pieces beside them.
namespace session {

struct AlertValues {
    // The text last written into the toolbar's census count.
    QString ToolbarCensusText;
    // The charge-slip counter as ShowCurrentChargeSlip last read it.
    QString CurrentChargeSlipText;
    // The answer of the unsent-requests dialog (frmMessageAlert).
    bool SendUnsentRequests = false;
    // True when the chart opened the discharge-instruction window, False when the main toolbar did.
    bool DcrInstructionsFromChart = false;
};

// Reset with the other program-wide values.
AlertValues& Alerts();

}  // namespace session
