#include "session/reports/frmReportMedicationsheet.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "platform/reports/ReportView.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Modal.h"

namespace {
constexpr int kZoom = 125;  // the sheet is always viewed at this zoom
}  // namespace

frmReportMedicationsheet::frmReportMedicationsheet(QWidget* parent)
    : QDialog(parent), ReportWindow(static_cast<QWidget&>(*this))
{
    setObjectName(QStringLiteral("frmReportMedicationsheet"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Wide enough for a whole page at the sheet's zoom, so that a line filling the page shows to its end,
    // but never wider than the screen.
    int width = std::max(900, CRViewer1->WidthShowingPage(kZoom));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width());
    setFixedSize(width, 680);
    ui::OnEscape(*this, *cmdClose);
}

void frmReportMedicationsheet::Show()
{
    Form_Load();
    ui::RunModal(*this);
    Form_Unload();
}

void frmReportMedicationsheet::Form_Load()
{
    LoadReport({kZoom, true});
}

void frmReportMedicationsheet::Form_Unload()
{
    UnloadReport();
}
