#include "platform/reports/ReportView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtMath>
#include <functional>

#include "platform/reports/Pages.h"
#include "platform/reports/Report.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"

namespace reports {

namespace {
constexpr int kGap = 12;  // grey space around each page
constexpr int kAnchorRole = Qt::UserRole + 1;
constexpr int kPagesPerStep = 10;  // laid out between two turns of the event loop
}  // namespace

// The pages laid out so far, one under the other, painted at the view's zoom.
class PageCanvas : public QWidget {
public:
    explicit PageCanvas(QWidget* parent) : QWidget(parent) { setAutoFillBackground(false); }

    // Sizes the canvas to the pages laid out so far.
    void SetPages(const PageLayout* pages, int zoom)
    {
        pages_ = pages;
        zoom_ = zoom;
        const QSizeF page = Page();
        const int count = pages_ ? int(pages_->Pages().size()) : 0;
        resize(int(page.width()) + 2 * kGap, count * (int(page.height()) + kGap) + kGap);
        update();
    }

    QSizeF Page() const { return PageSize() * (zoom_ / 100.0); }
    int PageTop(int index) const { return kGap + index * (int(Page().height()) + kGap); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(128, 128, 128));
        if (!pages_)
            return;
        const QSizeF page = Page();
        const qreal scale = zoom_ / 100.0;
        for (int p = 0; p < pages_->Pages().size(); ++p) {
            const QRect frame(kGap, PageTop(p), int(page.width()), int(page.height()));
            if (!frame.intersects(event->rect()))
                continue;
            painter.fillRect(frame.translated(3, 3), QColor(64, 64, 64));
            painter.fillRect(frame, Qt::white);
            painter.save();
            painter.translate(frame.topLeft());
            painter.scale(scale, scale);
            painter.setClipRect(QRectF(QPointF(0, 0), PageSize()));
            pages_->Paint(painter, p);
            painter.restore();
        }
    }

private:
    const PageLayout* pages_ = nullptr;
    int zoom_ = 100;
};

ReportView::ReportView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CRViewer1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    toolbar_ = new QWidget(this);
    auto* bar = new QHBoxLayout(toolbar_);
    bar->setContentsMargins(4, 2, 4, 2);
    zoomBox_ = new QComboBox(toolbar_);
    for (int percent : {25, 50, 75, 100, 125, 150, 200, 300, 400})
        zoomBox_->addItem(QStringLiteral("%1%").arg(percent), percent);
    previousPage_ = new QToolButton(toolbar_);
    previousPage_->setArrowType(Qt::LeftArrow);
    nextPage_ = new QToolButton(toolbar_);
    nextPage_->setArrowType(Qt::RightArrow);
    pageLabel_ = new QLabel(toolbar_);
    printButton_ = new QPushButton(QStringLiteral("Print"), toolbar_);
    bar->addWidget(printButton_);
    bar->addWidget(zoomBox_);
    bar->addWidget(previousPage_);
    bar->addWidget(pageLabel_);
    bar->addWidget(nextPage_);
    bar->addStretch();
    layout->addWidget(toolbar_);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    groupTree_ = new QTreeWidget(splitter_);
    groupTree_->setHeaderHidden(true);
    scroll_ = new QScrollArea(splitter_);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    canvas_ = new PageCanvas(scroll_);
    scroll_->setWidget(canvas_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({180, 800});
    layout->addWidget(splitter_, 1);

    progressRow_ = new QWidget(this);
    auto* progressBar = new QHBoxLayout(progressRow_);
    progressBar->setContentsMargins(4, 2, 4, 2);
    progress_ = new QProgressBar(progressRow_);
    progress_->setObjectName(QStringLiteral("prgLayout"));
    progress_->setRange(0, 100);
    progress_->setFormat(QStringLiteral("Laying out pages: %p%"));
    cancel_ = new QPushButton(QStringLiteral("Cancel"), progressRow_);
    cancel_->setObjectName(QStringLiteral("cmdCancelLayout"));
    progressBar->addWidget(progress_, 1);
    progressBar->addWidget(cancel_);
    progressRow_->hide();
    layout->addWidget(progressRow_);
    layoutTimer_ = new QTimer(this);
    layoutTimer_->setInterval(0);
    connect(layoutTimer_, &QTimer::timeout, this, &ReportView::LayOutMore);
    connect(cancel_, &QPushButton::clicked, this, &ReportView::CancelLayout);

    connect(zoomBox_, &QComboBox::activated, this, [this](int index) { Zoom(zoomBox_->itemData(index).toInt()); });
    connect(previousPage_, &QToolButton::clicked, this, [this] { ShowPage(CurrentPage() - 1); });
    connect(nextPage_, &QToolButton::clicked, this, [this] { ShowPage(CurrentPage() + 1); });
    connect(printButton_, &QPushButton::clicked, this, [this] {
        // The viewer reports its own failures, as its other buttons do: the printer's text, in a box.
        try {
            PrintWithDialog();
        } catch (const std::exception& error) {
            ui::Notify(ui::Icon::Critical, QStringLiteral("Print"), QString::fromUtf8(error.what()));
        }
    });
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { UpdateToolbar(); });
    connect(groupTree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ShowGroup(item->data(0, kAnchorRole).toString()); });
    UpdateToolbar();
}

ReportView::~ReportView() = default;

void ReportView::SetReportSource(std::shared_ptr<Report> report)
{
    StopLayout();
    report_ = std::move(report);
    viewed_ = false;
    canvas_->SetPages(nullptr, zoom_);
    groupTree_->clear();
}

void ReportView::SetDisplayGroupTree(bool display)
{
    displayGroupTree_ = display;
    groupTree_->setVisible(display);
}

void ReportView::SetEnableGroupTree(bool enable)
{
    groupTree_->setEnabled(enable);
}

bool ReportView::EnableGroupTree() const
{
    return groupTree_->isEnabled();
}

void ReportView::SetOption(Option option, bool on)
{
    options_.removeAll(option);
    if (on)
        options_.append(option);
    UpdateToolbar();
}

bool ReportView::OptionOn(Option option) const
{
    return options_.contains(option);
}

void ReportView::ViewReport()
{
    if (!report_)
        return;
    StopLayout();
    PageLayout& pages = report_->Pages();
    pages.LayOut(1);
    canvas_->SetPages(&pages, zoom_);
    viewed_ = true;
    FillGroupTree();
    scroll_->verticalScrollBar()->setValue(0);
    if (!pages.Done()) {
        progress_->setValue(int(pages.Progress() * 100));
        progressRow_->show();
        layoutTimer_->start();
    }
    UpdateToolbar();
}

bool ReportView::LayingOut() const
{
    return layoutTimer_->isActive();
}

void ReportView::CancelLayout()
{
    StopLayout();
    UpdateToolbar();
}

void ReportView::StopLayout()
{
    layoutTimer_->stop();
    progressRow_->hide();
}

void ReportView::LayOutMore()
{
    if (!viewed_) {
        StopLayout();
        return;
    }
    PageLayout& pages = report_->Pages();
    // A print or an export may have laid the rest out meanwhile.
    if (pages.LayOut(kPagesPerStep))
        StopLayout();
    progress_->setValue(int(pages.Progress() * 100));
    canvas_->SetPages(&pages, zoom_);
    UpdateToolbar();
}

void ReportView::Zoom(int percent)
{
    const int page = CurrentPage();
    zoom_ = qBound(10, percent, 800);
    if (viewed_)
        canvas_->SetPages(&report_->Pages(), zoom_);
    const int index = zoomBox_->findData(zoom_);
    if (index >= 0)
        zoomBox_->setCurrentIndex(index);
    ShowPage(page);
}

int ReportView::WidthShowingPage(int percent) const
{
    const int page = qCeil(PageSize().width() * percent / 100.0);
    return page + 2 * kGap + 2 * scroll_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
}

int ReportView::PageCount() const
{
    return viewed_ ? int(report_->Pages().Pages().size()) : 0;
}

int ReportView::CurrentPage() const
{
    const int pages = PageCount();
    if (pages == 0)
        return 0;
    const int step = int(canvas_->Page().height()) + kGap;
    return qBound(1, scroll_->verticalScrollBar()->value() / qMax(1, step) + 1, pages);
}

void ReportView::ShowPage(int page)
{
    const int pages = PageCount();
    if (pages == 0)
        return;
    scroll_->verticalScrollBar()->setValue(canvas_->PageTop(qBound(1, page, pages) - 1) - kGap);
    UpdateToolbar();
}

bool ReportView::ShowGroup(const QString& anchor)
{
    if (!viewed_)
        return false;
    PageLayout& pages = report_->Pages();
    int page = 0;
    qreal y = 0;
    while (!pages.FindAnchor(anchor, &page, &y)) {
        if (pages.Done())
            return false;
        pages.LayOut(kPagesPerStep);
        canvas_->SetPages(&pages, zoom_);
    }
    if (pages.Done())
        StopLayout();
    scroll_->verticalScrollBar()->setValue(canvas_->PageTop(page) + int(y * zoom_ / 100.0));
    UpdateToolbar();
    return true;
}

namespace {

// The print dialog makes and fills its list of printers as it shows, narrower than its longest entry ("Print
// to File (PDF)" read "Print to Fil"): the list then takes at least the width its entries ask for, and the
// dialog with it.
class WidePrinterList : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* printers = watched->findChild<QComboBox*>(QStringLiteral("printers")))
                printers->setMinimumWidth(qMax(printers->minimumWidth(), printers->sizeHint().width()));
        return false;
    }
};

}  // namespace

void ReportView::PrintWithDialog()
{
    if (!report_)
        return;
    QPrinter printer(QPrinter::HighResolution);
    Report::SetUpPrinter(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    // The whole report is printed: the dialog offers the printer, its properties and the copies, not a
    // range of pages. Its file entry stays, so a workstation without a printer can still save the report
    // as a PDF file.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintToFile);
    WidePrinterList wide;
    dialog.installEventFilter(&wide);
    if (ui::RunModal(dialog) != QDialog::Accepted)
        return;
    report_->Print(printer);
}

void ReportView::FillGroupTree()
{
    groupTree_->clear();
    std::function<void(const QList<GroupNode>&, QTreeWidgetItem*)> add = [&](const QList<GroupNode>& nodes,
                                                                             QTreeWidgetItem* parent) {
        for (const GroupNode& node : nodes) {
            auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(groupTree_);
            item->setText(0, node.text);
            item->setData(0, kAnchorRole, node.anchor);
            add(node.children, item);
        }
    };
    add(report_->Rendered().groups, nullptr);
}

void ReportView::UpdateToolbar()
{
    zoomBox_->setVisible(OptionOn(Option::ZoomControl));
    const bool navigation = OptionOn(Option::PageNavigation);
    previousPage_->setVisible(navigation);
    nextPage_->setVisible(navigation);
    pageLabel_->setVisible(navigation);
    pageLabel_->setText(QStringLiteral("%1 of %2").arg(CurrentPage()).arg(PageCount()));
    printButton_->setVisible(OptionOn(Option::PrintButton));
    toolbar_->setVisible(!options_.isEmpty());
}

}  // namespace reports
