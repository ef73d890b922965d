#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

#include "platform/db/Recordset.h"

namespace session {

// A list grid bound to a query's rows in one step: each grid column shows one field of the rows (or
// stays blank), optionally in a form of its own, and empty rows may follow the data rows. The rows are
// read when a cell is drawn, so a long list costs no more to show than to read; a row's text colour, where
// the list colours its rows, is likewise taken from the row when it is drawn.
class RecordListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString heading;
        QString field;  // empty: a blank column
        // How the column shows the field's text (a date in the list's form, say); none: as it is.
        QString (*shown)(const QString& stored) = nullptr;
        // The same from the field's value as read, where its text would only be read back (an amount
        // formatted from its number); it takes the place of `shown`.
        QString (*shownValue)(const QVariant& value) = nullptr;
    };

    explicit RecordListModel(QList<Column> columns, QObject* parent = nullptr);

    // The columns of a grid that shows a result's fields as they come: each field in its order from
    // firstColumn on, headed by its name, in place of the columns given there; the columns before and
    // beyond them stay as given.
    static QList<Column> ResultColumns(QList<Column> columns, const db::Recordset& rows, int firstColumn);

    // The rows, then the empty rows; the rows bound before are let go.
    void Bind(const db::Recordset& rows, int emptyRowsAfter);
    // The same with other columns. A grid keeps one model for all its loads: a new model each time left
    // the old one (with its rows) and the view's old selection model alive until the events ran, so a
    // reload held two long lists at once.
    void Bind(QList<Column> columns, const db::Recordset& rows, int emptyRowsAfter);
    int DataRows() const { return rows_.RecordCount(); }

    // The text colour of a data row, from the row itself (its cells read through Text or Stored); an
    // invalid colour leaves the row in the grid's own. Kept across loads until set again; none: no colours.
    using RowColour = std::function<QColor(const RecordListModel& rows, int row)>;
    void SetRowColour(RowColour colour);
    // The colour of a data row's text; invalid outside the data rows and where the row has none.
    QColor Colour(int row) const;
    const QList<Column>& BoundColumns() const { return columns_; }

    // A cell as the grid shows it, and as the field holds it; empty outside the data rows. A cell typed
    // over gives what was typed, for both.
    QString Text(int row, int column) const;
    QString Stored(int row, int column) const;

    // A list the user adds to: a cell of any row typed over (the rows stay as read; a new load drops what
    // was typed), and blank rows added at the bottom. Outside the rows and columns nothing changes.
    void SetText(int row, int column, const QString& text);
    void AddEmptyRows(int count);
    bool AnyTyped() const { return !typed_.isEmpty(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool Typed(int row, int column) const { return !typed_.isEmpty() && typed_.contains({row, column}); }

    QList<Column> columns_;
    QList<int> fieldIndex_;  // per column, in the bound rows; -1 for a blank column
    mutable db::Recordset rows_;
    int emptyRows_ = 0;
    QHash<QPair<int, int>, QString> typed_;  // by row and column
    RowColour rowColour_;
};

}  // namespace session
