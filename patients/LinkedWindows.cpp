#include "patients/LinkedWindows.h"

#include "platform/ui/MsgBox.h"

namespace patients {

namespace {

void NotAvailable(const QString& caption)
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), caption + QStringLiteral(" is not available yet."));
}

}  // namespace

LinkedWindows& Links()
{
    static LinkedWindows links;
    return links;
}

void ShowUpdateERRecord()
{
    if (Links().UpdateERRecord)
        Links().UpdateERRecord();
    else
        NotAvailable(QStringLiteral("ER Record Update"));
}

void ShowMedicalCertificate(const QString& idNum, const QString& patientName)
{
    if (Links().MedicalCertificate)
        Links().MedicalCertificate(idNum, patientName);
    else
        NotAvailable(QStringLiteral("Medical Certificate"));
}

void OpenRegistrationFromOPD(const QString& hospNum)
{
    if (Links().RegistrationFromOPD)
        Links().RegistrationFromOPD(hospNum);
    else
        NotAvailable(QStringLiteral("ER Registration"));
}

}  // namespace patients
