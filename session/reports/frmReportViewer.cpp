#include "session/reports/frmReportViewer.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <algorithm>

#include "platform/reports/ReportView.h"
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
    // Wide enough for a whole page at its zoom, so that the last column (a slip's amounts and total)
    // shows to its end; the main window's area bounds it.
    resize(std::max(width(), CRViewer1->WidthShowingPage(Zoom)), height());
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

// Esc closes the report, as it closes the program's other child windows.
void frmReportViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
