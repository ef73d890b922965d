#include "discharge_instructions/SheetCommands.h"

#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheet.h"
#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheetNYB.h"
#include "discharge_instructions/sheet/frmDCRInstructionMedicationSheetNew.h"
#include "discharge_instructions/templates/frmHCPTemplate.h"
#include "session/alerts/AlertValues.h"
#include "session/shared/MenuCommands.h"
#include "session/shared/access/UserRights.h"

namespace discharge_instructions {

void OpenSheet(const session::StayValues& chartStay)
{
    frmDCRInstructionMedicationSheetNew::Open(chartStay);
}

void WireDischargeInstructionCommands()
{
    // The toolbar opens it on the list of the station's patients.
    session::WireCommand(QStringLiteral("cmdDcrInstructions"), [] { OpenSheet({}); });
    // Opened as the toolbar opens the sheet: on the list of the station's patients.
    session::WireCommand(QLatin1String(kFreeTextSheetCommand), [] {
        session::Alerts().DcrInstructionsFromChart = false;
        frmDCRInstructionMedicationSheet::Open();
    });
    session::WireCommand(QLatin1String(kSeparateSaveSheetCommand), [] {
        session::Alerts().DcrInstructionsFromChart = false;
        frmDCRInstructionMedicationSheetNYB::Open();
    });
    session::WireCommand(QStringLiteral("mnuHCPTemplates"), [] {
        if (modGlobals::UserMay(modGlobals::Rights::HCPTemplates))
            frmHCPTemplate::Open();
    });
}

}  // namespace discharge_instructions
