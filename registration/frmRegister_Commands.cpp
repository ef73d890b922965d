// The toolbar's commands that the patient search and the registration save carry out. Until those are
// in place each says so, as the main window does for a command not built yet.
#include <QLineEdit>
#include <QAction>

#include "platform/ui/MsgBox.h"
#include "registration/frmRegister.h"

void frmRegister::cmdRegistered_Click()
{
    ui::NotAvailableYet(QStringLiteral("Registered ER Patient"));
}

// Until the patient search is in place, the person typed is taken as a new patient: the entry area opens
// and the clerk goes on to the first name.
void frmRegister::cmdSearch_Click()
{
    EnableEntryArea(true);
    SearchOnEnter = false;
    txtName[1]->setFocus();
}

void frmRegister::cmdSave_Click()
{
    ui::NotAvailableYet(QStringLiteral("Save"));
}

void frmRegister::EnterManualHospitalNumber()
{
    ui::NotAvailableYet(QStringLiteral("Manual Hospnum Entry"));
}
