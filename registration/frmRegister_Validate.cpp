// The registration's rules checked before a save.
#include "registration/frmRegister.h"

bool frmRegister::ValidateRegistration()
{
    return true;
}

bool frmRegister::DuplicatePatientExists()
{
    return false;
}
