#include "patients/lookups/LinkedWindows.h"

#include "platform/ui/MsgBox.h"
#include "session/core/ProgramReset.h"

namespace patients {

LinkedWindows& Links()
{
    static LinkedWindows links;
    static LinkedWindows& kept = session::ResetWithProgramState(links);
    return kept;
}

void ShowUpdateERRecord()
{
    if (Links().UpdateERRecord)
        Links().UpdateERRecord();
    else
        ui::NotAvailableYet(QStringLiteral("ER Record Update"));
}

void ShowMedicalCertificate(const QString& idNum, const QString& patientName)
{
    if (Links().MedicalCertificate)
        Links().MedicalCertificate(idNum, patientName);
    else
        ui::NotAvailableYet(QStringLiteral("Medical Certificate"));
}

void OpenRegistrationFromOPD(const QString& hospNum, const QString& opdIdNum)
{
    if (Links().RegistrationFromOPD)
        Links().RegistrationFromOPD(hospNum, opdIdNum);
    else
        ui::NotAvailableYet(QStringLiteral("ER Registration"));
}

}  // namespace patients
