#include "results/alerts/ResultAlertCommands.h"

#include "results/alerts/frmAutoPrint.h"
#include "results/alerts/frmForLabRelease.h"
#include "results/alerts/frmLBAbnormal.h"
#include "results/alerts/frmPanicValues.h"
#include "results/alerts/frmPatientLabResultReceived.h"
#include "results/alerts/frmXray.h"
#include "session/shared/MenuCommands.h"
#include "session/shared/access/UserRights.h"

namespace results {

void WireResultAlertWindows()
{
    // The panic list opens for everyone, so that the alert reaches every nurse; its results ask the right.
    session::WireCommand(QStringLiteral("cmdPanicLab"), [] { frmPanicValues::Show(); });
    session::WireCommand(QStringLiteral("cmdLBAbnormal"), [] { frmLBAbnormal::Show(); });
    // Verified Results prints and marks any patient's results: only for those who may view results.
    session::WireCommand(QStringLiteral("cmdCommunication"), [] {
        if (modGlobals::UserMay(modGlobals::Rights::ViewResults))
            frmAutoPrint::Show();
    });
    session::WireCommand(QStringLiteral("cmdLabHasResults"), [] { frmForLabRelease::Open(); });
    session::WireCommand(QStringLiteral("mnuListOfPatientLabResultReceived"), [] { frmPatientLabResultReceived::Open(); });
    WireRadiologyInquiries();
}

}  // namespace results
