// The toolbar's commands that the registration save and the registered-patient list carry out. Until
// those are in place each says so, as the main window does for a command not built yet.
#include <QLineEdit>
#include <QAction>

#include "platform/ui/MsgBox.h"
#include "registration/frmRegister.h"

void frmRegister::cmdRegistered_Click()
{
    ui::NotAvailableYet(QStringLiteral("Registered ER Patient"));
}

void frmRegister::cmdSave_Click()
{
    ui::NotAvailableYet(QStringLiteral("Save"));
}
