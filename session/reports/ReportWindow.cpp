#include "session/reports/ReportWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/reports/Report.h"
#include "platform/reports/ReportView.h"
#include "platform/ui/Modal.h"
#include "session/core/ProgramState.h"

namespace {

// An image of the export panel with its label beside it; only the image is clicked.
QToolButton* AddExportChoice(QFrame& panel, const QString& name, QStyle::StandardPixmap icon, const QString& label)
{
    auto* row = new QHBoxLayout;
    auto* image = new QToolButton(&panel);
    image->setObjectName(name);
    image->setIcon(panel.style()->standardIcon(icon));
    image->setIconSize(QSize(32, 32));
    image->setAutoRaise(true);
    // Clicking it must not take the focus from the Export button, which would hide the panel first.
    image->setFocusPolicy(Qt::NoFocus);
    row->addWidget(image);
    row->addWidget(new QLabel(label, &panel), 1);
    static_cast<QVBoxLayout*>(panel.layout())->addLayout(row);
    return image;
}

}  // namespace

ReportWindow::ReportWindow(QWidget& host) : host_(host)
{
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    cmdExport = new QPushButton(QStringLiteral("Export"), &host);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    bar->addWidget(cmdExport);
    bar->addStretch();
    cmdClose = new QPushButton(QStringLiteral("Close"), &host);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    bar->addWidget(cmdClose);
    layout->addLayout(bar);

    pctMore = new QFrame(&host);
    pctMore->setObjectName(QStringLiteral("pctMore"));
    pctMore->setFrameShape(QFrame::StyledPanel);
    pctMore->setLayout(new QVBoxLayout);
    imgExcel = AddExportChoice(*pctMore, QStringLiteral("imgExcel"), QStyle::SP_FileDialogDetailedView,
                               QStringLiteral("Export Report to Microsoft Excel Document"));
    imgRTF = AddExportChoice(*pctMore, QStringLiteral("imgRTF"), QStyle::SP_FileIcon,
                             QStringLiteral("Export Report to Rich Text Format"));
    // The panel floats over the viewer, under the button, rather than pushing the pages down.
    pctMore->setAutoFillBackground(true);
    pctMore->hide();

    CRViewer1 = new reports::ReportView(&host);
    layout->addWidget(CRViewer1, 1);

    // Inside the main window a report has no title bar of its own to close it by when it fills the area.
    QObject::connect(cmdClose, &QPushButton::clicked, &host, &QWidget::close);
    QObject::connect(cmdExport, &QPushButton::clicked, &host, [this] { cmdExport_Click(); });
    QObject::connect(imgExcel, &QToolButton::clicked, &host, [this] { imgExcel_Click(); });
    QObject::connect(imgRTF, &QToolButton::clicked, &host, [this] { imgRTF_Click(); });
    QObject::connect(qApp, &QApplication::focusChanged, &host, [this](QWidget* old, QWidget*) {
        if (old == cmdExport)
            cmdExport_LostFocus();
    });
}

ReportWindow::~ReportWindow()
{
    UnloadReport();
}

void ReportWindow::LoadReport(const Differences& differences)
{
    host_.setWindowTitle(Caption);
    if (session::App().site.SiteCode == QLatin1String("BRLO")) {
        CRViewer1->SetOption(reports::ReportView::Option::ZoomControl, true);
        CRViewer1->SetOption(reports::ReportView::Option::PageNavigation, true);
    }
    report_ = session::App().reports.CurrentReport;
    CRViewer1->SetReportSource(report_);
    CRViewer1->SetDisplayGroupTree(ShowGroupTree);
    CRViewer1->SetEnableGroupTree(ShowGroupTree);
    if (differences.medicationSheet)
        CRViewer1->SetOption(reports::ReportView::Option::PrintButton, true);
    CRViewer1->ViewReport();
    CRViewer1->Zoom(differences.zoom);
}

void ReportWindow::UnloadReport()
{
    if (!report_)
        return;
    std::shared_ptr<reports::Report>& current = session::App().reports.CurrentReport;
    if (current == report_)
        current.reset();
    CRViewer1->SetReportSource(nullptr);
    report_.reset();
}

void ReportWindow::cmdExport_Click()
{
    if (pctMore->isHidden()) {
        pctMore->adjustSize();
        pctMore->move(cmdExport->geometry().bottomLeft() + QPoint(0, 2));
        pctMore->raise();
    }
    pctMore->setVisible(pctMore->isHidden());
}

void ReportWindow::cmdExport_LostFocus()
{
    pctMore->hide();
}

void ReportWindow::imgExcel_Click()
{
    Export(QStringLiteral("Microsof Excel (*.xls)"), QStringLiteral("xls"),
           [](reports::Report& report, const QString& file) { report.ExportSpreadsheet(file); });
}

void ReportWindow::imgRTF_Click()
{
    Export(QStringLiteral("Rich Text Format (*.rtf)"), QStringLiteral("rtf"),
           [](reports::Report& report, const QString& file) { report.ExportRichText(file); });
}

void ReportWindow::Export(const QString& filter, const QString& suffix,
                          const std::function<void(reports::Report&, const QString&)>& write)
{
    pctMore->hide();
    QFileDialog dlgOpen1(&host_);
    dlgOpen1.setObjectName(QStringLiteral("dlgOpen1"));
    dlgOpen1.setAcceptMode(QFileDialog::AcceptSave);
    dlgOpen1.setNameFilter(filter);
    dlgOpen1.setDefaultSuffix(suffix);
    if (!fileName_.isEmpty())
        dlgOpen1.selectFile(fileName_);
    // A cancelled dialog exports nothing, rather than overwriting the previous file.
    if (ui::RunModal(dlgOpen1) != QDialog::Accepted || dlgOpen1.selectedFiles().value(0).isEmpty())
        return;
    fileName_ = dlgOpen1.selectedFiles().value(0);
    if (!report_)
        return;
    try {
        write(*report_, fileName_);
    } catch (const std::exception&) {
        // A failed export ends without a message; the window stays open.
    }
}
