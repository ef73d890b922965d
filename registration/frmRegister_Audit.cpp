// The audit trail of the person's master data changed at registration.
#include "registration/frmRegister.h"

void frmRegister::LogChangedMasterFields() {}
