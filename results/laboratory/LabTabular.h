#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/db/Recordset.h"

class QTableView;

// The laboratory results of a visit as one table: sections and their exams down the side, one column per
// calendar day across, each exam's results under the days they came on. Built as a plain value from the
// two procedures' rows, then shown in the chart's tabular grid.
namespace results {

struct TabularRecord {
    QString section;
    QString exam;
    QString normalValue;
    QString labExamId;
    QDate resultDay;  // the day the result came on
    QString result;
};

struct TabularTable {
    QList<QDate> days;                 // the day columns, in calendar order (grid columns 2 onward)
    QList<QStringList> rows;           // below the header: each holds column 0, 1, the days, the exam code
    QList<bool> sectionRows;           // per row: a section's heading
    QList<bool> dayShown;              // per day: some exam has a result that day
    int Columns() const { return int(days.size()) + 3; }
    bool HoldsExam() const { return rows.size() >= 2; }
};

// The table from MaxCol's day count and first day and NormalValues' records (a section's records together,
// an exam's one after another). Days are dates, never text read back, so no result is dropped: a result
// whose day lies outside the given days gets a column of its own in calendar order, and a first day that
// reads "01/01/00" (none known) leaves the days to the results themselves.
TabularTable BuildTabular(int maxcol, const QDate& startDate, const QList<TabularRecord>& records);

// The procedures' rows read whole; a Null reads as empty text.
QList<TabularRecord> ReadTabularRecords(db::Recordset records);

class LabTabularModel;

// Shows the table in the grid through its tabular model (made the first time): header row, two fixed
// columns (3500 and 2000 twips), days of 800 twips headed "mm/dd/yy" (hidden when no result came that
// day), the exam code's column hidden.
void ShowTabular(QTableView& grid, TabularTable table);

// The grid's tabular model, made and set on the grid the first time it is asked for.
LabTabularModel& TabularModel(QTableView& grid);

// The header of a day column.
QString DayHeader(const QDate& day);

}  // namespace results
