#include "session/reports/frmReportMedicationsheet.h"

#include "platform/ui/Modal.h"

frmReportMedicationsheet::frmReportMedicationsheet(QWidget* parent)
    : QDialog(parent), ReportWindow(static_cast<QWidget&>(*this))
{
    setObjectName(QStringLiteral("frmReportMedicationsheet"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(900, 680);
}

void frmReportMedicationsheet::Show()
{
    Form_Load();
    ui::RunModal(*this);
    Form_Unload();
}

void frmReportMedicationsheet::Form_Load()
{
    LoadReport({125, true});
}

void frmReportMedicationsheet::Form_Unload()
{
    UnloadReport();
}
