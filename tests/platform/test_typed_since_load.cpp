// A part of a window tells typed work in its grids from what its model says changed, not by reading every
// cell: an edit, a row added or taken away is typed work; a colour the program gives a row is not; a change
// the program makes as a load is not.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>
#include <functional>

#include "platform/ui/TypedSinceLoad.h"

namespace {

class TypedSinceLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model_ = new QStandardItemModel(3, 2, &part_);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 2; ++column)
                model_->setItem(row, column, new QStandardItem(QStringLiteral("%1,%2").arg(row).arg(column)));
        auto* grid = new QTableView(&part_);
        grid->setModel(model_);
        box_ = new QLineEdit(&part_);
        ui::MarkLoaded(part_);
    }

    QWidget part_;
    QStandardItemModel* model_ = nullptr;
    QLineEdit* box_ = nullptr;
};

TEST_F(TypedSinceLoadTest, AGridsEditsAreTypedWorkAndItsColoursAreNot)
{
    const struct {
        const char* change;
        std::function<void()> make;
        bool typed;
    } cases[] = {
        {"nothing", [] {}, false},
        {"a row's colour", [&] { model_->item(1, 0)->setForeground(Qt::red); }, false},
        {"a cell's text", [&] { model_->item(2, 1)->setText(QStringLiteral("typed")); }, true},
        {"a tick", [&] { model_->item(0, 0)->setCheckState(Qt::Checked); }, true},
        {"a row added", [&] { model_->appendRow(new QStandardItem(QStringLiteral("new"))); }, true},
        {"a row taken away", [&] { model_->removeRow(0); }, true},
        {"the rows loaded anew by the program", [&] { ui::ChangeAsLoaded(part_, [&] { model_->setRowCount(0); }); }, false},
        {"a box's text", [&] { box_->setText(QStringLiteral("typed")); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        ui::MarkLoaded(part_);
        c.make();
        EXPECT_EQ(ui::TypedSinceLoad(part_), c.typed);
        // Marked loaded again, what is there now is nobody's typing.
        ui::MarkLoaded(part_);
        EXPECT_FALSE(ui::TypedSinceLoad(part_));
    }
}

TEST_F(TypedSinceLoadTest, ATypedCellStaysTypedWorkUntilThePartIsLoadedAgain)
{
    model_->item(0, 1)->setText(QStringLiteral("typed"));
    // A change the program makes to a part holding typed work leaves it typed.
    ui::ChangeAsLoaded(part_, [&] { model_->item(1, 0)->setForeground(Qt::blue); });
    EXPECT_TRUE(ui::TypedSinceLoad(part_));
    ui::MarkLoaded(part_);
    EXPECT_FALSE(ui::TypedSinceLoad(part_));
}

}  // namespace
