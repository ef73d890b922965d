#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/db/Recordset.h"

class QTableView;

namespace charges {

// The charges posted to a visit as the posted list shows them: the rows are read once from the result and
// the view reads only the cells it paints, straight from the result, so a visit of a thousand lines
// opens about as fast as its query. The lists of assessments entered are shown the same way, with their
// own columns and headings.
class PostedChargesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // 0 tick mark, 1 department ... 10 package, 11 stock-card kind, 12 dosage
    static constexpr int kColumns = 13;
    static constexpr int kQuantity = 4;
    // The tick marks of column 0 as the list keeps them: an empty box and a ticked one.
    static inline const QString kUnticked = QStringLiteral("q");
    static inline const QString kTicked = QString(QChar(0xFE));

    explicit PostedChargesModel(QObject* parent = nullptr);
    // A list of other columns whose result has no field of its own for column 0: the mark in column 0,
    // the result's fields in their order from column 1 on.
    PostedChargesModel(int columns, QStringList headings, QObject* parent = nullptr);

    // The result's rows from its column 1 on (column 0 is the mark); at least minimumRows blank rows.
    // Every tick mark and red line goes with the old rows.
    void Reset(const db::Recordset& rows, int minimumRows);
    QString Text(int row, int column) const;
    int PostedRows() const { return rows_.RecordCount(); }

    // Paints red every line whose quantity begins with "-" (a revocation), until the next Reset.
    void MarkRevokedRows();
    bool IsRevokedRow(int row) const { return row >= 0 && row < revoked_.size() && revoked_[row]; }

    // Column 0 of every line gets the empty tick mark.
    void DrawCheckColumn();
    void SetMark(int row, const QString& mark);
    QString Mark(int row) const { return marks_.value(row); }

    // Whether the list may no longer show what is stored: never filled, or a save of the program committed
    // since it was. A window activated again (after each of its own message boxes too) refills only then.
    bool MayHaveChanged() const;
    // Runs the refill; each line ticked before it that is still there, alike in every column, is ticked
    // again, so that a refill nobody asked for takes no tick away.
    void KeepingTicks(const std::function<void()>& refill);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    mutable db::Recordset rows_;  // the cursor moves to the row a cell is read from
    int blankRows_ = 0;
    QList<bool> revoked_;
    QStringList marks_;  // column 0, empty until the tick column is drawn
    std::optional<quint64> filledAt_;  // the program's commits when the rows were read
    int columns_ = kColumns;
    int firstField_ = 0;  // the result's field shown in column 0 (never shown: the mark is)
    QStringList headings_;
};

// The width of a list's date column that shows the whole date and time, never less than the width the
// list gives it: its width in twips was made for a narrower font.
int WholeTextWidth(const QTableView& view, int column, int atLeast);

}  // namespace charges
