// The toolbar's command that the registered-patient list carries out. Until it is in place it says so,
// as the main window does for a command not built yet.
#include <QLineEdit>
#include <QAction>

#include "platform/ui/MsgBox.h"
#include "registration/frmRegister.h"

void frmRegister::cmdRegistered_Click()
{
    ui::NotAvailableYet(QStringLiteral("Registered ER Patient"));
}
