#pragma once
#include "session/orders/OrderLines.h"

class QTableWidget;

namespace orders {

// The order lines of a grid whose data rows are its rows (the request window's entry grid).
class TableOrderLines : public OrderLines {
public:
    explicit TableOrderLines(QTableWidget& grid) : grid_(grid) {}
    int Count() const override;
    QString Text(int row, int column) const override;
    bool IsEmpty() const override;
    void Remove(int row) override;

private:
    QTableWidget& grid_;
};

}  // namespace orders
