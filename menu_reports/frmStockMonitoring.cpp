#include "menu_reports/frmStockMonitoring.h"

#include <QRadioButton>

#include "menu_reports/ReportCommands.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "session/core/FormInstance.h"

void frmStockMonitoring::Show()
{
    using Instance = session::FormInstance<frmStockMonitoring>;
    ui::RunModal(Instance::Get());
    Instance::Unload();
}

QString frmStockMonitoring::LocationCode() const
{
    if (optLocations[0]->isChecked())
        return QStringLiteral("EM");
    if (optLocations[1]->isChecked())
        return QStringLiteral("RS");
    return {};
}

void frmStockMonitoring::cmdBtn_Click(int index)
{
    if (index == 1) {
        done(QDialog::Rejected);
        return;
    }
    const QString code = LocationCode();
    if (code.isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please select revenue to view stock monitoring."));
        return;
    }
    menu_reports::RunReportCommandFor(QStringLiteral("frmStockMonitoring.cmdBtn(0)"), this, {code});
}
