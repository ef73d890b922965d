#include "menu_reports/frmOtherReports.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "menu_reports/ReportCommands.h"
#include "session/core/FormInstance.h"

namespace {
using frmOtherReportsForm = session::FormInstance<frmOtherReports>;
}

frmOtherReports& frmOtherReports::Instance()
{
    return frmOtherReportsForm::Get();
}

bool frmOtherReports::Loaded()
{
    return frmOtherReportsForm::Loaded();
}

void frmOtherReports::Show()
{
    const bool open = frmOtherReportsForm::Loaded();
    frmOtherReports& window = frmOtherReportsForm::Get();
    if (!open) {
        window.adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window.move(screen->availableGeometry().center() - window.rect().center());
        window.show();
    }
    window.raise();
    window.activateWindow();
}

// Closed by the user or by a report: the next More Reports starts afresh.
void frmOtherReports::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && frmOtherReportsForm::Loaded() && &frmOtherReportsForm::Get() == this)
        frmOtherReportsForm::UnloadLater();
}

void frmOtherReports::RunRow(const QString& control)
{
    menu_reports::RunReportCommandFor(QStringLiteral("frmOtherReports.") + control, this);
}

void frmOtherReports::cmdOtherReports_Click(int index)
{
    RunRow(QStringLiteral("cmdOtherReports(%1)").arg(index));
}

void frmOtherReports::mnuDrServicesIncomeReport_Click()
{
    RunRow(QStringLiteral("mnuDrServicesIncomeReport"));
}

void frmOtherReports::mnuECGIncomeReport_Click()
{
    RunRow(QStringLiteral("mnuECGIncomeReport"));
}

void frmOtherReports::mnuLabResultReceivingReport_Click()
{
    RunRow(QStringLiteral("mnuLabResultReceivingReport"));
}

void frmOtherReports::mnuOPDERAdmission_Click()
{
    RunRow(QStringLiteral("mnuOPDERAdmission"));
}

void frmOtherReports::mnuSumERAdmAndDcr_Click()
{
    RunRow(QStringLiteral("mnuSumERAdmAndDcr"));
}
