// Tab 1 of the chart: what became of the stay's requests (processed, pending, with results), the
// assessments entered, and the zoom of each list over the whole area.
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "chart/ordering/RequestStatusData.h"
#include "chart/window/frmFinal.h"
#include "platform/db/Recordset.h"
#include "session/core/Errors.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/lists/GridBinding.h"
#include "platform/ui/ColumnWidths.h"
#include "platform/ui/FormConstants.h"

namespace chart {

namespace {

using ui::kTwipsPerPixel;
constexpr int kProcessedGrid = 0;
constexpr int kStatusPendingGrid = 1;
constexpr int kResultsGrid = 2;
constexpr int kRequestColumns = 12;
constexpr int kPendingColumns = 13;

const char* const kHeaders[] = {"",           "ITEM DESCRIPTION", "QTY",       "DEPT",         "REQUEST DATE/TIME",
                                "Code",       "REQUESTED BY",     "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME",
                                "RESULT BY",  "REMARKS"};
// The fields of the processed and results lists, by column from 1.
const char* const kFields[] = {"ITEM DESCRIPTION", "QTY",         "DEPT",             "Request Date/Time",
                               "Code",             "REQUESTED BY", "PROCESS DATE/TIME", "PROCESSED BY",
                               "RESULT DATE/TIME", "RESULT BY",    "Remarks"};
// An empty processed or results list shows the short header of six columns.
const char* const kEmptyHeaders[] = {"", "ITEM DESCRIPTION", "QTY", "DEPT", "DATE/TIME", "Code"};

QStringList Texts(const char* const* texts, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString::fromLatin1(texts[i]);
    return list;
}

QTableWidget* NewRequestGrid(QWidget* parent, const QString& name)
{
    QTableWidget* grid = modGlobals::NewListGrid(parent, name);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

QPushButton* NewTitle(QWidget* parent, const QString& text, int index)
{
    auto* title = new QPushButton(text, parent);
    title->setObjectName(QStringLiteral("imgRequest_%1").arg(index));
    title->setFlat(true);
    title->setStyleSheet(QStringLiteral("font-weight: bold; text-align: left;"));
    return title;
}

// The widths of the request columns in twips, the grid's own width W given; column 0 as given.
QList<int> RequestWidths(int widthTwips, int column0, bool pending)
{
    const int w13 = qRound(widthTwips / 13.0);
    const int w5 = qRound(widthTwips / 5.0);
    QList<int> widths{column0, column0 + 3000, w13, w13, column0 + 2000, w13, w5};
    if (pending)
        widths << 0 << 0 << 0 << 0 << column0 + 3000 << 1000;
    else
        widths << column0 + 2000 << w5 << column0 + 2000 << w5 << column0 + 3000;
    return widths;
}

// Lays the rows into the grid from column 1 on, the fields given by position, under the widths the layout
// gave: a stay may hold a thousand requests and more, and measuring every column's texts cost more than
// reading them. The meter, when given, follows the rows. The rows are in place before the cells are set,
// so the view is told once, by one repaint, instead of once a cell.
void FillRequestCells(QTableWidget& grid, db::Recordset& requests, const QList<int>& fields, QProgressBar* meter)
{
    const int count = requests.RecordCount();
    grid.setRowCount(std::max(count, 1));
    if (meter)
        meter->setRange(0, 100);
    const QSignalBlocker quiet(grid.model());
    requests.MoveFirst();
    for (int row = 0; !requests.Eof(); requests.MoveNext(), ++row) {
        if (meter)
            meter->setValue((row + 1) * 100 / count);
        for (int column = 1; column <= fields.size(); ++column) {
            auto* item = new QTableWidgetItem(requests.Text(fields[column - 1]));
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grid.setItem(row, column, item);
        }
    }
    grid.viewport()->update();
}

// The positions of the named fields; a name the result lacks fails as reading it would.
QList<int> FieldPositions(const db::Recordset& requests, const char* const* names, int count)
{
    QList<int> positions;
    for (int i = 0; i < count; ++i) {
        const QString name = QLatin1String(names[i]);
        positions << requests.FieldIndex(name);
        if (positions.back() < 0)
            requests.Text(name);  // throws the missing field's error
    }
    return positions;
}

// The request columns are shares of the grid's width, and the grid has its width only once the layout has
// placed it (a tab shown the first time gives it after the lists are loaded): the shares follow each new
// width, for a grid whose load set them.
constexpr char kColumn0Property[] = "requestColumn0";

void ApplyRequestWidths(QTableWidget& grid, bool pending)
{
    const QVariant column0 = grid.property(kColumn0Property);
    if (!column0.isValid())
        return;
    modGlobals::SetColumnWidthsInTwips(grid, RequestWidths(grid.viewport()->width() * kTwipsPerPixel, column0.toInt(), pending));
}

// Sets the request columns' shares of the grid's width, and keeps them so as the width changes.
void SetRequestWidths(QTableWidget& grid, int column0, bool pending)
{
    grid.setProperty(kColumn0Property, column0);
    ApplyRequestWidths(grid, pending);
}

class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(QObject* parent, std::function<void()> onDoubleClick) : QObject(parent), onDoubleClick_(std::move(onDoubleClick)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            onDoubleClick_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onDoubleClick_;
};

}  // namespace

void frmFinal::ConnectRequestStatus()
{
    connect(cmdRevoke, &QPushButton::clicked, this, [this] { cmdRevoke_Click(); });
    // Tab 0's Save sends what tab 1 then shows.
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
}

void frmFinal::BuildRequestStatusPage(QWidget& page)
{
    CreateRequestStatusArea(page, *static_cast<QGridLayout*>(page.layout()));
    // The lists the load read, or, before any load, those of the stay on show.
    pctMeter->show();
    modGlobals::Trap([this] { LoadRequestStatus(); });
    pctMeter->hide();
}

void frmFinal::CreateRequestStatusArea(QWidget& page, QGridLayout& layout)
{
    const char* const titles[] = {"List of Processed Requests", "List of Pending Requests", "List of Exams with Results"};
    for (int i = 0; i < 3; ++i) {
        mshflexProcessed[std::size_t(i)] = NewRequestGrid(&page, QStringLiteral("mshflexProcessed_%1").arg(i));
        imgRequest[std::size_t(i + 1)] = NewTitle(&page, QLatin1String(titles[i]), i + 1);
        connect(imgRequest[std::size_t(i + 1)], &QPushButton::clicked, this, [this, i] { imgRequest_Click(i + 1); });
        connect(mshflexProcessed[std::size_t(i)], &QTableWidget::cellDoubleClicked, this,
                [this, i](int row, int) { mshflexProcessed_DblClick(i, row); });
        QTableWidget& grid = *mshflexProcessed[std::size_t(i)];
        modGlobals::WhenSized(*grid.viewport(), [&grid, pending = i == kStatusPendingGrid] { ApplyRequestWidths(grid, pending); });
    }
    connect(mshflexProcessed[kStatusPendingGrid], &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == 0)
            ToggleRevokeMark(row);
    });
    fraList = new QGroupBox(QStringLiteral("List of Assessment Entered"), &page);
    fraList->setObjectName(QStringLiteral("fraList"));
    mshflexList = modGlobals::NewListGrid(fraList, QStringLiteral("mshflexList"));
    auto* listLayout = new QVBoxLayout(fraList);
    listLayout->addWidget(mshflexList);
    // The frame and its list answer a double click with the zoom; the chart's own event filter is not theirs.
    fraList->installEventFilter(new DoubleClickFilter(fraList, [this] { fraList_DblClick(); }));
    connect(mshflexList, &QTableWidget::cellDoubleClicked, this, [this] { fraList_DblClick(); });
    cmdView[0] = new QPushButton(QStringLiteral("Refresh"), &page);
    cmdView[0]->setObjectName(QStringLiteral("cmdView_0"));
    connect(cmdView[0], &QPushButton::clicked, this, [this] { cmdView_Click(0); });

    // Left: processed, results, assessments. Right: pending over the station reports.
    auto* left = new QVBoxLayout;
    left->addWidget(imgRequest[1]);
    left->addWidget(mshflexProcessed[kProcessedGrid], 1);
    left->addWidget(imgRequest[3]);
    left->addWidget(mshflexProcessed[kResultsGrid], 1);
    left->addWidget(fraList, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(imgRequest[2]);
    right->addWidget(mshflexProcessed[kStatusPendingGrid], 2);
    layout.removeWidget(mshflexReports);
    right->addWidget(mshflexReports, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdView[0]);
    buttons->addStretch(1);
    right->addLayout(buttons);
    layout.addLayout(left, 0, 0);
    layout.addLayout(right, 0, 1);
    for (int i = 0; i < 3; ++i)
        mshflexProcessed[std::size_t(i)]->setEnabled(false);
}

void frmFinal::cmdView_Click(int index)
{
    EnsureTabPage(kTabRequestStatus);
    if (index == 0)
        modGlobals::Trap([this] { LoadRequestStatus(); });
}

void frmFinal::LoadRequestStatus()
{
    if (pageWaits_[kTabRequestStatus]) {
        // The page is built when its tab is first shown; until then the lists wait here.
        // Read in the order the page reads them (a braced list is evaluated left to right).
        const QString idNum = txtID->text();
        heldLists_ = RequestLists{data::Requests(idNum, data::kPendingRequests), data::Requests(idNum, data::kProcessedRequests),
                                  data::Requests(idNum, data::kRequestsWithResults), data::AssessmentStatus(idNum)};
        return;
    }
    std::optional<RequestLists> held = std::exchange(heldLists_, std::nullopt);
    LoadPendingRequests(held ? &held->pending : nullptr);
    LoadRequestGrid(kProcessedGrid, data::kProcessedRequests, held ? &held->processed : nullptr);
    LoadRequestGrid(kResultsGrid, data::kRequestsWithResults, held ? &held->results : nullptr);
    LoadAssessmentList(held ? &held->assessments : nullptr);
}

void frmFinal::Reload_PendingRequests()
{
    // A page not built yet reads every list afresh when it is.
    if (pageWaits_[kTabRequestStatus]) {
        heldLists_.reset();
        return;
    }
    LoadPendingRequests();
}

void frmFinal::LoadPendingRequests(db::Recordset* held)
{
    QTableWidget& grid = *mshflexProcessed[kStatusPendingGrid];
    const bool bulk = session::Switches().MultiRevokePending();
    // Every column and its heading at once (the last one has none): each change of the columns makes the
    // grid measure all its headings again.
    QStringList headings = Texts(kHeaders, kRequestColumns);
    while (headings.size() < kPendingColumns)
        headings << QString();
    modGlobals::ClearGrid(grid, 1, headings);
    SetRequestWidths(grid, bulk ? 300 : 1, true);
    grid.setColumnHidden(0, !bulk);
    cmdRevoke->setVisible(bulk && !ViewOnly());

    db::Recordset pending = held ? std::move(*held) : data::Requests(txtID->text(), data::kPendingRequests);
    if (!pending.IsEmpty()) {
        QList<int> everyField;
        for (int field = 0; field < pending.FieldCount(); ++field)
            everyField << field;
        grid.setColumnCount(std::max(grid.columnCount(), 1 + pending.FieldCount()));
        FillRequestCells(grid, pending, everyField, nullptr);
    }
    for (int column : {7, 8, 9, 10, 12})
        grid.setColumnHidden(column, column != 12);
    // A view-only chart stays view-only whatever the refresh finds.
    grid.setEnabled(!pending.IsEmpty() && !ViewOnly());
    if (bulk)
        SetRevokeMarkColumn();
}

void frmFinal::LoadRequestGrid(int index, const QString& kind, db::Recordset* held)
{
    QTableWidget& grid = *mshflexProcessed[std::size_t(index)];
    db::Recordset requests = held ? std::move(*held) : data::Requests(txtID->text(), kind);
    if (requests.IsEmpty()) {
        modGlobals::ClearGrid(grid, 1, Texts(kEmptyHeaders, 6));
        grid.setColumnCount(6);
        grid.setProperty(kColumn0Property, QVariant());
        for (int column = 1; column < 6; ++column)
            grid.resizeColumnToContents(column);
        grid.setColumnHidden(0, true);
        grid.setEnabled(false);
        return;
    }
    modGlobals::ClearGrid(grid, 0, Texts(kHeaders, kRequestColumns));
    grid.setColumnCount(kRequestColumns);
    SetRequestWidths(grid, 1, false);
    grid.setColumnHidden(0, true);
    grid.setEnabled(true);
    FillRequestCells(grid, requests, FieldPositions(requests, kFields, kRequestColumns - 1), ProgressBarMeter);
}

void frmFinal::LoadAssessmentList(db::Recordset* held)
{
    QTableWidget& grid = *mshflexList;
    modGlobals::ClearGrid(grid, 1, {});
    grid.setColumnCount(12);
    const int amount = session::SiteSettings().IsShowAmount ? 3000 : 0;
    const QList<int> widths{1, 0, 0, 1000, 0, amount, 0, 0, 2500, 1000, 0, 1000};
    modGlobals::SetColumnWidthsInTwips(grid, widths);
    const db::Recordset assessments = held ? std::move(*held) : data::AssessmentStatus(txtID->text());
    // The result's fields go after the fixed column, where the widths expect them; the last (the line's
    // remarks) has no column here.
    modGlobals::BindGrid(grid, assessments, 1, 1);
    grid.setColumnCount(int(widths.size()));
    for (int column = 0; column < widths.size(); ++column)
        grid.setColumnHidden(column, widths[column] <= 1);
    if (!assessments.IsEmpty())
        grid.setCurrentCell(0, 3);
}

void frmFinal::ShowRequestGrids(bool visible)
{
    EnsureTabPage(kTabRequestStatus);
    for (std::size_t i = 1; i < imgRequest.size(); ++i)
        imgRequest[i]->setVisible(visible);
    if (imgRequest[0])
        imgRequest[0]->setVisible(visible);
    for (QTableWidget* grid : mshflexProcessed)
        grid->setVisible(visible);
    fraList->setVisible(visible);
    mshflexReports->setVisible(visible);
}

void frmFinal::imgRequest_Click(int index)
{
    EnsureTabPage(kTabRequestStatus);
    if (index < 1 || index > 3)
        return;
    if (!RequestAreaZoomed) {
        // Only the zoomed list and its title stay; the layout gives it the whole area.
        ShowRequestGrids(false);
        imgRequest[std::size_t(index)]->setVisible(true);
        mshflexProcessed[std::size_t(index - 1)]->setVisible(true);
        zoomedGrid_ = index;
    } else {
        ShowRequestGrids(true);
        zoomedGrid_ = -1;
    }
    RequestAreaZoomed = !RequestAreaZoomed;
}

void frmFinal::fraList_DblClick()
{
    EnsureTabPage(kTabRequestStatus);
    if (!RequestAreaZoomed) {
        ShowRequestGrids(false);
        fraList->setVisible(true);
        zoomedGrid_ = 0;
    } else {
        ShowRequestGrids(true);
        zoomedGrid_ = -1;
    }
    RequestAreaZoomed = !RequestAreaZoomed;
}

}  // namespace chart
