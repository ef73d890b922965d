#pragma once
#include "session/orders/OrderLines.h"

namespace itemgrid {
class ItemGridModel;
}

namespace requests {

// The request window's entry grid as order lines for the profile checks: line n of the grid is row n - 1.
class EntryGridLines : public orders::OrderLines {
public:
    explicit EntryGridLines(itemgrid::ItemGridModel& grid) : grid_(grid) {}
    int Count() const override;
    QString Text(int row, int column) const override;
    bool IsEmpty() const override;
    void Remove(int row) override;

private:
    itemgrid::ItemGridModel& grid_;
};

}  // namespace requests
