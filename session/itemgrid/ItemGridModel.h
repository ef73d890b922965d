#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QStringList>

namespace itemgrid {

// The lines of an item entry grid: every cell holds text. Rows are counted as the grid counts them:
// row 0 is the heading row, data rows start at 1, and the grid always keeps at least one data row.
class ItemGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ItemGridModel(QObject* parent = nullptr);

    // Headings and alignment from a format text ("<# |<Code|Qty"), then the given number of columns and
    // one blank data row.
    void Reset(const QString& formatString, int columns);

    int Rows() const { return int(lines_.size()) + 1; }  // with the heading row
    int Cols() const { return int(headings_.size()); }
    // A cell's text; row 0 gives the headings, a cell outside the grid an empty text.
    QString TextMatrix(int row, int column) const;
    void SetTextMatrix(int row, int column, const QString& text);
    // Empties columns first to last of the line (last -1: to the last column), colours included.
    void BlankLine(int row, int first, int last = -1);
    void AddItem();             // a blank line at the bottom
    void RemoveItem(int row);   // never the only data row

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A cell's back and text colours (invalid: the grid's own); they go with the line when lines are
    // added or removed, and a reset drops them.
    void SetCellBackColor(int row, int column, const QColor& colour);
    void SetCellForeColor(int row, int column, const QColor& colour);
    QColor CellBackColor(int row, int column) const;
    QColor CellForeColor(int row, int column) const;

private:
    struct CellColours {
        QList<QColor> back, fore;
    };
    // A cell of the grid's numbering: lines from 1 (0 is the headings), columns from 0.
    bool HasCell(int row, int column) const;
    void SetCellColour(int row, int column, const QColor& colour, QList<QColor> CellColours::*part, int role);

    QList<CellColours> colours_;  // one per line, beside lines_
    QStringList headings_;
    QList<bool> leftAligned_;
    QList<QStringList> lines_;
};

// A heading format text split into its headings; a leading "<" (left-aligned) is not part of a heading.
QStringList FormatHeadings(const QString& formatString, QList<bool>* leftAligned = nullptr);

}  // namespace itemgrid
