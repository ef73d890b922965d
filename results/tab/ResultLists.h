#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/db/Recordset.h"

class QTableView;
class QTableWidget;

// The result lists of the chart's result tab as data: each grid's heading format, its column widths and
// the field each column shows. A list is read whole before its grid is touched, so a failed read never
// leaves a part of a list that looks like the whole of it.
namespace results {

enum class ResultList { Xray, Ultrasound, CT, Rehabilitation, Nuclear, Pulmonary, Neurology, Laboratory, HeartStation };

struct ListLayout {
    QString formatString;  // " |<Trans. No |<Exam. Name ...": headings after "<", columns apart by "|"
    QList<int> widths;     // twips added to column 0's 1 twip, for columns 1 onward
    QStringList fields;    // the field shown in each column from 1 on; an empty name leaves the column blank
    int Columns() const { return int(fields.size()) + 1; }
};

// The list's layout. The pulmonary list shows the form type in column 9 only while the switch
// EnablePulmoResultPrint is on.
ListLayout LayoutOf(ResultList list, bool pulmonaryFormType = false);

// A list's rows: each holds the layout's columns, column 0 blank.
using ResultRows = QList<QStringList>;

// Every record of the result, in its order, as the layout's cells: a Null is empty text, a date reads as
// the workstation shows one ("12/14/2026 9:30:00 AM").
ResultRows ReadRows(db::Recordset records, const ListLayout& layout);

// A field's value as a list or a print shows it: a Null is empty text, a date as the workstation writes one.
QString DisplayText(const QVariant& value);

// The layout's headings, column 0's blank one first.
QStringList Headings(const ListLayout& layout);
// Sets the grid's column widths by the layout; a column of no width of its own (column 0) is hidden.
void SetLayoutWidths(QTableView& grid, const ListLayout& layout);
// Lays the grid out empty: the layout's columns, headings and widths, and one blank row.
void LayOutEmpty(QTableWidget& grid, const ListLayout& layout);
// Puts the rows in the grid laid out by LayOutEmpty; no rows keeps its one blank row.
void ShowRows(QTableWidget& grid, const ResultRows& rows);

// The text of a grid cell (row counted from the first data row), empty for a cell without an item.
QString Cell(const QTableWidget& grid, int row, int column);
// The same for a list over a model: the text its model gives the cell.
QString Cell(const QTableView& grid, int row, int column);
// True when the grid shows no result: one row whose column 1 is empty.
bool ShowsNoResult(const QTableWidget& grid);

}  // namespace results
