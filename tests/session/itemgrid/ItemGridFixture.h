#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

#include "session/itemgrid/ItemEntryGrid.h"
#include "tests/support/ErTest.h"
#include "tests/support/Keys.h"

// A test window holding one item entry grid with the policy a test gives, and the keys a user types.
class ItemGridTest : public ErTest {
protected:
    void Open(itemgrid::Policy policy, const QStringList& departments = {})
    {
        window = std::make_unique<QWidget>();
        grid = new itemgrid::ItemEntryGrid(std::move(policy), *window);
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(grid->mshflexEntry);
        layout->addWidget(grid->lblMessage);
        window->resize(900, 300);
        grid->SetDepartmentCodes(departments);
        grid->SetUpEntryGrid();
    }

    QLineEdit& Box() { return *grid->txtEntry; }
    // Types into the edit box, each character through the key filter, then presses Enter.
    void Enter(const QString& text)
    {
        Box().clear();
        Type(Box(), text);
        Key(Qt::Key_Return);
    }
    void Key(Qt::Key key) { Press(Box(), key); }
    // The lines as text, one per data row: the cells of the columns given, joined by "|".
    QStringList Lines(const QList<int>& columns) const
    {
        QStringList lines;
        for (int row = 1; row < grid->Grid().Rows(); ++row) {
            QStringList cells;
            for (int column : columns)
                cells << grid->Grid().TextMatrix(row, column);
            lines << cells.join(QLatin1Char('|'));
        }
        return lines;
    }
    // Writes lines straight into the grid (appending rows as needed), cells given from column 1 on.
    void Fill(const QList<QStringList>& lines)
    {
        auto& cells = grid->Grid();
        for (int row = 1; row <= lines.size(); ++row) {
            if (row >= cells.Rows())
                cells.AddItem();
            cells.SetTextMatrix(row, 0, QString::number(row));
            for (int column = 1; column <= lines[row - 1].size(); ++column)
                cells.SetTextMatrix(row, column, lines[row - 1][column - 1]);
        }
        grid->mshflexEntry_EnterCell();  // the edit box shows what the current cell now holds
    }
    // Puts the cursor on a cell as a click does.
    void Click(int row, int column)
    {
        grid->mshflexEntry->setCurrentIndex(grid->Grid().index(row - 1, column));
    }
    std::pair<int, int> CurrentCell() const { return {grid->Row(), grid->Col()}; }
    bool BoxShown() const { return !grid->txtEntry->isHidden(); }

    std::unique_ptr<QWidget> window;
    itemgrid::ItemEntryGrid* grid = nullptr;
};
