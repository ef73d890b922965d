// The toolbar's commands that the registration save and the registered-patient list carry out. Until
// those are in place each says so, as the main window does for a command not built yet.
#include <QLineEdit>
#include <QAction>

#include "platform/ui/MsgBox.h"
#include "registration/frmRegister.h"

namespace {

void NotAvailable(const QString& what)
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), what + QStringLiteral(" is not available yet."));
}

}  // namespace

void frmRegister::cmdRegistered_Click()
{
    NotAvailable(QStringLiteral("Registered ER Patient"));
}

void frmRegister::cmdSave_Click()
{
    NotAvailable(QStringLiteral("Save"));
}
