// A list grid bound to a query's result: its cells, headings and blank rows, and its columns widened as
// Qt itself would widen them to their texts.
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "platform/db/Recordset.h"
#include "session/shared/lists/GridBinding.h"
#include "session/shared/lists/RecordListModel.h"
#include "tests/support/ErTest.h"

namespace {

using namespace modGlobals;

// Rows whose texts repeat down their columns, as a list's remarks and users do, with one long text.
db::Recordset Logs()
{
    QList<QVariantList> rows;
    for (int row = 0; row < 30; ++row)
        rows.append({row % 3 ? QStringLiteral("Save Registration Info") : QStringLiteral("SEND REQUEST: CBC"), qint64(row),
                     row == 17 ? QStringLiteral("REYES, ANA MARIE DELA CRUZ-SANTOS") : QStringLiteral("REYES, ANA")});
    return db::Recordset({QStringLiteral("Details"), QStringLiteral("No."), QStringLiteral("Employee")}, rows);
}

TEST(GridBinding, FillsReadOnlyCellsAfterTheMarkerAndBlankRowsBelowAShortResult)
{
    QTableWidget grid(1, 5);
    BindGrid(grid, Logs(), 1, 40);
    ASSERT_EQ(grid.rowCount(), 40);
    EXPECT_EQ(grid.columnCount(), 5);  // a column past the result's is kept
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "Details");
    EXPECT_EQ(grid.horizontalHeaderItem(3)->text(), "Employee");
    EXPECT_EQ(CellText(grid, 0, 1), "SEND REQUEST: CBC");
    EXPECT_EQ(CellText(grid, 29, 2), "29");
    EXPECT_EQ(CellText(grid, 17, 3), "REYES, ANA MARIE DELA CRUZ-SANTOS");
    EXPECT_EQ(grid.item(5, 0), nullptr);
    EXPECT_EQ(grid.item(30, 1), nullptr);
    EXPECT_FALSE(grid.item(3, 2)->flags() & Qt::ItemIsEditable);
}

// The widths come out as Qt's own measure of the same cells gives them (each text is measured once, the
// repeats reuse it), never narrower than laid out; hidden columns stay hidden, and a window's own
// delegate is left in place.
TEST(GridBinding, WidensNarrowColumnsAsQtMeasuresThemAndKeepsTheGridsDelegate)
{
    QTableWidget bound(1, 4);
    QTableWidget measured(30, 4);
    for (QTableWidget* grid : {&bound, &measured}) {
        grid->setColumnWidth(1, 20);
        grid->setColumnWidth(2, 300);
        grid->setColumnWidth(3, 20);
    }
    QAbstractItemDelegate* const plain = bound.itemDelegate();
    BindGrid(bound, Logs(), 1);
    const db::Recordset logs = Logs();
    const QList<QVariantList> rows = logs.Rows();
    measured.horizontalHeader()->setResizeContentsPrecision(50);
    for (int row = 0; row < 30; ++row)
        for (int field = 0; field < 3; ++field)
            measured.setItem(row, field + 1, new QTableWidgetItem(db::Recordset::ToText(rows[row][field])));
    for (int field = 0; field < 3; ++field)
        measured.setHorizontalHeaderItem(field + 1, new QTableWidgetItem(logs.FieldName(field)));
    for (int column : {1, 3}) {
        measured.resizeColumnToContents(column);
        EXPECT_GT(measured.columnWidth(column), 20) << column;
        EXPECT_EQ(bound.columnWidth(column), measured.columnWidth(column)) << column;
    }
    EXPECT_EQ(bound.columnWidth(2), 300);
    EXPECT_EQ(bound.itemDelegate(), plain);

    // A window's own delegate (here one that sizes every cell alike) is asked, and stays.
    struct WideCells : QStyledItemDelegate {
        QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
        {
            ++asked;
            return {150, 20};
        }
        mutable int asked = 0;
    } wide;
    QTableWidget own(1, 3);
    own.setItemDelegate(&wide);
    own.setColumnWidth(1, 20);
    own.setColumnHidden(2, true);
    BindGrid(own, Logs(), 1);
    EXPECT_EQ(own.itemDelegate(), &wide);
    EXPECT_GT(wide.asked, 0);
    EXPECT_GE(own.columnWidth(1), 150);
    EXPECT_TRUE(own.isColumnHidden(2));
    own.setItemDelegate(nullptr);
}

// A view over a row model of the same result comes out as wide as the bound grid, the marker column kept
// out of sight.
TEST(GridBinding, AViewOverRowsIsWidenedAsTheBoundGrid)
{
    QTableWidget bound(1, 4);
    const db::Recordset logs = Logs();
    session::RecordListModel rows({{QString(), QString()}, {"Details", "Details"}, {"No.", "No."}, {"Employee", "Employee"}});
    rows.Bind(logs, 0);
    QTableView view;
    view.setModel(&rows);
    for (QTableView* grid : {static_cast<QTableView*>(&bound), &view}) {
        grid->setColumnWidth(0, 0);
        for (int column = 1; column < 4; ++column)
            grid->setColumnWidth(column, 20);
    }
    BindGrid(bound, logs, 1);
    WidenToContents(view, 1, 3);
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(view.columnWidth(column), bound.columnWidth(column)) << column;
    EXPECT_EQ(view.columnWidth(0), 0);
}

}  // namespace

namespace {

// Widths laid out in twips are at least their headings': a shown column narrower than its heading is
// widened to it; a wider one, and a column laid out with no width, stay as laid out.
TEST(GridBinding, ColumnsLaidOutInTwipsShowTheirHeadingsWhole)
{
    QTableWidget grid(1, 3);
    grid.setHorizontalHeaderLabels({QStringLiteral("Doctor's ID"), QStringLiteral("Doctor's Name"), QStringLiteral("Amount")});
    SetColumnWidthsInTwips(grid, {300, 4000, 0});
    const QHeaderView& header = *grid.horizontalHeader();
    EXPECT_GE(grid.columnWidth(0), header.sectionSizeHint(0));
    EXPECT_GT(grid.columnWidth(0), 300 / 15);
    EXPECT_EQ(grid.columnWidth(1), 4000 / 15);
    EXPECT_EQ(grid.columnWidth(2), 0);
}

}  // namespace
