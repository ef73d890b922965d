// The list delegate's text keeps the cell's background around its letters in every state a row shows in
// (a kept drawing that holds the text over its background must hold the right one).
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>
#include <functional>

#include "platform/ui/ListCellDelegate.h"
#include "tests/support/ErTest.h"

namespace {

struct RowState {
    const char* what;
    std::function<void(QTableView&, QStandardItemModel&)> apply;
};

TEST(ListCellDelegate, TextKeepsTheCellsBackgroundAroundItInEveryState)
{
    const RowState states[] = {
        {"plain", [](QTableView&, QStandardItemModel&) {}},
        {"selected", [](QTableView& view, QStandardItemModel&) { view.selectRow(1); }},
        {"own background", [](QTableView&, QStandardItemModel& model) { model.item(1, 0)->setBackground(QColor(255, 230, 150)); }},
        {"alternate rows", [](QTableView& view, QStandardItemModel&) { view.setAlternatingRowColors(true); }},
        {"disabled", [](QTableView& view, QStandardItemModel&) { view.setEnabled(false); }},
        {"coloured base", [](QTableView& view, QStandardItemModel&) {
             QPalette palette = view.palette();
             palette.setColor(QPalette::Base, QColor(220, 240, 255));
             view.setPalette(palette);
         }},
        {"see-through own background", [](QTableView&, QStandardItemModel& model) {
             model.item(1, 0)->setBackground(QColor(255, 0, 0, 60));
         }},
    };
    for (const RowState& state : states) {
        QStandardItemModel model(3, 1);
        for (int row = 0; row < 3; ++row)
            model.setItem(row, 0, new QStandardItem(QStringLiteral("ace ace")));
        QTableView view;
        view.setModel(&model);
        view.setItemDelegate(new ui::ListCellDelegate(&view));
        view.setShowGrid(false);
        view.verticalHeader()->hide();
        view.setColumnWidth(0, 160);
        view.resize(200, 120);
        state.apply(view, model);
        view.show();
        QApplication::processEvents();
        const QImage picture = view.viewport()->grab().toImage();
        // Around "ace" the text's own box starts at the cell's left margin and the font's ascent above the
        // baseline, where small letters leave no ink: its corner must show what the cell shows beside it.
        const QRect cell = view.visualRect(model.index(1, 0)).adjusted(0, 0, -1, -1);
        const QFontMetrics metrics(view.font());
        const int baseline = cell.top() + (cell.height() + metrics.ascent() - metrics.descent()) / 2;
        const QPoint corner(cell.left() + 3, baseline - metrics.ascent());
        const QPoint beside(cell.left() + 1, corner.y());
        const double ratio = picture.devicePixelRatio();
        EXPECT_EQ(picture.pixelColor(corner * ratio), picture.pixelColor(beside * ratio)) << state.what;
        const QPoint after(cell.left() + 3 + metrics.horizontalAdvance(QStringLiteral("ace ace")), baseline - 1);
        EXPECT_EQ(picture.pixelColor(after * ratio), picture.pixelColor(beside * ratio)) << state.what << " after the text";
    }
}

}  // namespace
