#include "session/mainwindow/ShowCurrentChargeSlip.h"

#include "platform/db/Connection.h"
#include "session/alerts/AlertValues.h"
#include "session/alerts/ctrToolBar01.h"
#include "session/mainwindow/mdiERMenu.h"
#include "session/core/ProgramState.h"

namespace session {

void ShowCurrentChargeSlip()
{
    db::Recordset rows = Db().Open(QStringLiteral("SELECT ChargeSlip FROM PATIENT_DATA..tbERChargeSlip"));
    if (rows.Eof())
        return;
    Alerts().CurrentChargeSlipText = rows.Text(QStringLiteral("ChargeSlip")).trimmed();
    if (mdiERMenu* main = mdiERMenu::Instance())
        main->ToolbarControl()->ShowChargeSlip(Alerts().CurrentChargeSlipText);
}

}  // namespace session
