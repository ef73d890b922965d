#pragma once
#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

#include "session/orders/OrderLines.h"

// The chart's order basket: the examinations picked and not yet sent, one typed row each. The chart's
// lists, the department pickers and the request window add rows; deleting a row unticks its list line
// (LIST and STRING say which); the request save reads the rows by column number. Shown as a grid of 21
// columns whose row 0 is the header, so the columns keep the numbers every reader uses. An empty basket
// keeps one blank row.
namespace orders {

enum BasketColumn {
    kBasketBlank = 0,
    kBasketDept = 1,
    kBasketCode = 2,
    kBasketDescription = 3,
    kBasketQty = 4,
    kBasketAmount = 5,
    kBasketSection = 6,
    kBasketStat = 7,
    kBasketRemarks = 8,
    kBasketList = 9,
    kBasketString = 10,
    kBasketIndex = 11,
    kBasketSpecimen = 12,
    kBasketTransplant = 13,
    kBasketDialysis = 14,
    kBasketAMPickUp = 15,
    kBasketPortableMachine = 16,
    kBasketReason = 17,
    kBasketRequestGridValue = 18,
    kBasketUnused = 19,
    kBasketIncludePreviousSample = 20,
    kBasketColumns = 21,
};

struct OrderRow {
    QString Dept;
    QString Code;
    QString Description;
    QString Qty;
    QString Amount;
    QString Section;
    QString Stat;      // "Y" or "N"
    QString Remarks;
    QString List;      // the list control the row came from; empty for the request window's rows
    QString String;    // the whole list line
    QString Index;     // where the line stood when picked; kept for the record, nothing finds a line by it
    QString Specimen;
    QString Transplant;
    QString Dialysis;
    QString AMPickUp;         // "1" or "0"
    QString PortableMachine;  // "1" or "0"
    QString Reason;
    QString RequestGridValue;
    QString Unused;
    QString IncludePreviousSample;  // "1" or "0"

    QString Cell(int column) const;
    void SetCell(int column, const QString& text);
};

// The header texts over columns 0 to 14, as the basket shows them; the rest have none.
const std::array<QString, kBasketColumns>& BasketHeaders();

class OrderBasketModel : public QAbstractTableModel, public OrderLines {
    Q_OBJECT
public:
    explicit OrderBasketModel(QObject* parent = nullptr);

    // Back to one blank row.
    void Clear();
    // Into the blank first row of an empty basket, else at the end; answers the row.
    int Add(const OrderRow& row);
    const OrderRow& Row(int row) const { return rows_[std::size_t(row)]; }
    const std::vector<OrderRow>& Rows() const { return rows_; }
    // A row's price worked out again (the stay moved to a room of another class).
    void SetAmount(int row, const QString& amount);
    // Whether the basket holds rows not sent yet.
    bool HasUnsentRows() const { return !IsEmpty(); }
    // The first row of the department and code; -1 when none.
    int FindOrder(const QString& dept, const QString& code) const;

    // OrderLines
    int Count() const override { return int(rows_.size()); }
    QString Text(int row, int column) const override;
    bool IsEmpty() const override;
    void Remove(int row) override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<OrderRow> rows_;
};

}  // namespace orders
