// The registration's extra fields: loaders and savers of the columns stored one at a time.
#include "registration/frmRegister.h"

void frmRegister::LoadPhilHealthNumbers() {}
void frmRegister::LoadEducationalAttainment() {}
void frmRegister::LoadMSSInfo() {}
void frmRegister::LoadOxygenAndWaist() {}
void frmRegister::LoadAdditionalERInfo() {}
void frmRegister::LoadAdmittingDiagnosis() {}
void frmRegister::LoadWorkingDiagnosis() {}
void frmRegister::LoadOtherMasterInfo() {}
void frmRegister::SaveAdditionalInformation(const QString&, const QString&) {}
void frmRegister::SaveMasterAndVisitExtras() {}
void frmRegister::SaveVisitHistoryExtras() {}
void frmRegister::SaveAdditionalERInfo() {}
