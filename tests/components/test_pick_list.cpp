// The family's pick list: the caller's lines under its headings, the line taken by Enter, a double click
// or OK, and its columns as wide as their headings and first lines.
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

#include "components/frmPickList.h"
#include "tests/support/ErTest.h"
#include "tests/support/Keys.h"

namespace {

using components::frmPickList;

void DoubleClick(QTableView& grid, int row)
{
    const QPoint at = grid.visualRect(grid.model()->index(row, 1)).center();
    const QPoint global = grid.viewport()->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &event);
    }
}

const QStringList kHeaders{"Code", "Item", "Description"};
const QList<QStringList> kLines{{"MED001", "AMOXICILLIN", "500 MG CAPSULE"}, {"MED002", "PARACETAMOL", "500 MG TABLET"}, {"MED003", "ORS"}};

TEST(PickList, ShowsTheCallersLinesAndTakesTheLineEnteredOrDoubleClicked)
{
    {
        frmPickList list("frmDrugList", "Items", kHeaders, kLines);
        list.show();
        ASSERT_EQ(list.Rows(), 3);
        EXPECT_EQ(list.grdList->model()->columnCount(), 3);
        EXPECT_EQ(list.grdList->model()->headerData(2, Qt::Horizontal).toString(), "Description");
        EXPECT_EQ(list.Text(1, 1), "PARACETAMOL");
        EXPECT_EQ(list.grdList->model()->index(1, 2).data().toString(), "500 MG TABLET");
        EXPECT_EQ(list.Text(2, 2), "");  // a line shorter than the headings
        EXPECT_EQ(list.Text(3, 0), "");  // past the lines
        // A line is found by a text it holds, never by a cell it lacks.
        EXPECT_FALSE(list.SelectRow(2, ""));
        EXPECT_TRUE(list.SelectRow(1, " paracetamol "));
        EXPECT_EQ(list.grdList->currentIndex().row(), 1);
        // Enter on the grid takes the current line.
        list.grdList->setFocus();
        Press(*list.grdList, Qt::Key_Return, "\r");
        EXPECT_EQ(list.result(), QDialog::Accepted);
        EXPECT_EQ(list.ChosenRow(), 1);
    }
    {
        frmPickList list("frmDrugList", "Items", kHeaders, kLines);
        list.show();
        EXPECT_EQ(list.grdList->currentIndex().row(), 0);  // the first line is current on opening
        DoubleClick(*list.grdList, 2);
        EXPECT_EQ(list.result(), QDialog::Accepted);
        EXPECT_EQ(list.ChosenRow(), 2);
    }
    {
        frmPickList list("frmDrugList", "Items", kHeaders, kLines);
        list.show();
        list.cmdCancel->click();
        EXPECT_EQ(list.result(), QDialog::Rejected);
        EXPECT_EQ(list.ChosenRow(), -1);
    }
}

// A long list is measured on its first lines: a column is as wide as its heading or the longest of those
// texts, narrower than the default where they are short; a text far down the list does not widen it.
TEST(PickList, ColumnsFitTheirHeadingAndFirstLines)
{
    const QString longName = "PARACETAMOL 500 MG TABLET, BOX OF ONE HUNDRED";
    QList<QStringList> lines;
    for (int line = 0; line < 1000; ++line)
        lines.append({QStringLiteral("M%1").arg(line), line == 3 ? longName : "ORS", line == 900 ? longName : "TAB", "X"});
    frmPickList list("frmDrugList", "Items", {"Code", "Item", "Description", "Selling Price (Out)"}, lines);
    const QTableView& grid = *list.grdList;
    const int longWidth = QFontMetrics(grid.font()).horizontalAdvance(longName);
    EXPECT_GE(grid.columnWidth(1), longWidth);
    EXPECT_LT(grid.columnWidth(2), longWidth);
    for (int column = 0; column < 3; ++column)
        EXPECT_GE(grid.columnWidth(column), grid.horizontalHeader()->sectionSizeHint(column)) << column;
    EXPECT_LT(grid.columnWidth(0), grid.horizontalHeader()->defaultSectionSize());
}

}  // namespace
