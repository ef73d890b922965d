#pragma once
#include <QString>
#include <functional>

// The windows of other subsystems that the patient look-ups open: the ER record update, the medical
// certificate and registration. The program plugs each in at start-up (app/), so this folder does not
// depend on theirs; until one is plugged in, its action says that the window is not available yet.
namespace patients {

struct LinkedWindows {
    // Shows the ER record update modally, on CurrentPatient.HospNum and IdNum.
    std::function<void()> UpdateERRecord;
    // Shows the medical certificate of the visit modally.
    std::function<void(const QString& idNum, const QString& patientName)> MedicalCertificate;
    // Opens registration (modeless) for the patient the outpatient department sent: the hospital number in
    // its hospital number box, the OPD visit kept for the save's transfer record; runs its patient search.
    std::function<void(const QString& hospNum, const QString& opdIdNum)> RegistrationFromOPD;
};

// The program-wide links; empty at first.
LinkedWindows& Links();

void ShowUpdateERRecord();
void ShowMedicalCertificate(const QString& idNum, const QString& patientName);
void OpenRegistrationFromOPD(const QString& hospNum, const QString& opdIdNum);

}  // namespace patients
