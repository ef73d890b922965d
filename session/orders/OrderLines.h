#pragma once
#include <QString>

// The lines of an order about to be requested, as the profile checks see them: the chart's basket and
// the request window's entry grid both offer them. Rows count from 0; an empty order keeps one row whose
// first text column is blank.
namespace orders {

class OrderLines {
public:
    virtual ~OrderLines() = default;
    virtual int Count() const = 0;
    virtual QString Text(int row, int column) const = 0;
    virtual bool IsEmpty() const = 0;
    // Takes the row off; the only row left is blanked instead.
    virtual void Remove(int row) = 0;
};

}  // namespace orders
