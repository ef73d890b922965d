#include "results/laboratory/LabTabular.h"

#include <QTableView>
#include <algorithm>

#include "platform/db/Dates.h"
#include "results/laboratory/LabTabularModel.h"
#include "session/shared/lists/GridBinding.h"

namespace results {

QString DayHeader(const QDate& day)
{
    return day.toString(QStringLiteral("MM/dd/yy"));
}

TabularTable BuildTabular(int maxcol, const QDate& startDate, const QList<TabularRecord>& records)
{
    TabularTable table;
    // "01/01/00" is what the server gives when it knows no first day.
    const bool knownStart = startDate.isValid() && DayHeader(startDate) != QLatin1String("01/01/00");
    QList<QDate> days;
    if (knownStart)
        for (int i = 0; i < maxcol; ++i)
            days.append(startDate.addDays(i));
    for (const TabularRecord& record : records)
        if (record.resultDay.isValid() && !days.contains(record.resultDay))
            days.append(record.resultDay);
    std::sort(days.begin(), days.end());
    table.days = days;
    table.dayShown = QList<bool>(days.size(), false);

    const int lastColumn = table.Columns() - 1;
    QString currentSection;
    QString previousExam;
    bool sameSectionAsPrevious = false;
    for (const TabularRecord& record : records) {
        const QString section = record.section.trimmed();
        const bool newSection = table.rows.isEmpty() || section != currentSection;
        if (newSection) {
            currentSection = section;
            QStringList heading(table.Columns(), QString());
            heading[0] = section;
            table.rows.append(heading);
            table.sectionRows.append(true);
            sameSectionAsPrevious = false;
        }
        if (!sameSectionAsPrevious || record.exam != previousExam) {
            QStringList row(table.Columns(), QString());
            row[0] = QStringLiteral(" ") + record.exam;
            row[1] = record.normalValue;
            row[lastColumn] = record.labExamId;
            table.rows.append(row);
            table.sectionRows.append(false);
            previousExam = record.exam;
            sameSectionAsPrevious = true;
        }
        QStringList& row = table.rows.last();
        row[1] = record.normalValue.trimmed();
        const int day = record.resultDay.isValid() ? int(days.indexOf(record.resultDay)) : -1;
        if (day < 0)
            continue;
        QString& cell = row[2 + day];
        const QString result = record.result.trimmed();
        cell = cell.trimmed().isEmpty() ? result : cell.trimmed() + QStringLiteral(", ") + result;
        if (!result.isEmpty())
            table.dayShown[day] = true;
    }
    return table;
}

namespace {

// The day of a result's date as the server gives it (a date, or the store's text of one), read straight
// from the wall clock: making a local date and time of each of thousands of results only to take its
// day again cost more than the rest of the table.
QDate ResultDay(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime().date();
    case QMetaType::QDate:
        return value.toDate();
    default: {
        db::dates::WallClock clock;
        return db::dates::Scan(value.toString(), clock) ? clock.Date() : QDate();
    }
    }
}

}  // namespace

QList<TabularRecord> ReadTabularRecords(db::Recordset records)
{
    const int section = records.FieldIndex(QStringLiteral("Section"));
    const int exam = records.FieldIndex(QStringLiteral("Exam"));
    const int normalValue = records.FieldIndex(QStringLiteral("NormalValue"));
    const int labExamId = records.FieldIndex(QStringLiteral("LabExamID"));
    const int resultDate = records.FieldIndex(QStringLiteral("Resultdate"));
    const int result = records.FieldIndex(QStringLiteral("result"));
    QList<TabularRecord> list;
    list.reserve(records.RecordCount());
    for (records.MoveFirst(); !records.Eof(); records.MoveNext())
        list.append({records.Text(section), records.Text(exam), records.Text(normalValue), records.Text(labExamId),
                     ResultDay(records.Value(resultDate)), records.Text(result)});
    return list;
}

LabTabularModel& TabularModel(QTableView& grid)
{
    if (auto* model = qobject_cast<LabTabularModel*>(grid.model()))
        return *model;
    auto* model = new LabTabularModel(&grid);
    grid.setModel(model);
    return *model;
}

void ShowTabular(QTableView& grid, TabularTable table)
{
    QList<int> twips{3500, 2000};
    for (bool shown : table.dayShown)
        twips.append(shown ? 800 : 0);
    twips.append(0);
    const bool holdsRows = !table.rows.isEmpty();
    TabularModel(grid).Show(std::move(table));
    modGlobals::SetColumnWidthsInTwips(grid, twips);
    for (int column = 0; column < twips.size(); ++column)
        grid.setColumnHidden(column, twips[column] == 0);
    if (holdsRows) {
        QPalette palette = grid.palette();
        palette.setColor(QPalette::Base, QColor(0xFF, 0xC0, 0xC0));
        grid.setPalette(palette);
    }
}

}  // namespace results
