#include "session/reports/frmReportViewer.h"

#include <QCloseEvent>

#include "session/shared/MdiHost.h"

frmReportViewer::frmReportViewer(QWidget* parent) : QWidget(parent), ReportWindow(static_cast<QWidget&>(*this))
{
    setObjectName(QStringLiteral("frmReportViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 650);
}

void frmReportViewer::Show()
{
    Form_Load();
    session::ShowMdiChild(this);
}

void frmReportViewer::Form_Load()
{
    if (Zoom == 0)
        Zoom = 125;
    LoadReport({Zoom, false});
}

void frmReportViewer::Form_Unload()
{
    UnloadReport();
}

void frmReportViewer::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}
