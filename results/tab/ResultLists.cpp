#include "results/tab/ResultLists.h"

#include <QDateTime>
#include <QHeaderView>
#include <QTableWidget>

#include "chart/ChartRules.h"
#include "platform/db/Dates.h"
#include "session/shared/lists/GridBinding.h"

namespace results {

namespace {

const QString kRadiologyFormat = QStringLiteral(
    " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<DR. Lastname |<DR. Firstname |<DR. Middlename "
    "|<Interpretation");
const QList<int> kReadingWidths = {1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500};

QStringList Fields(std::initializer_list<const char*> names)
{
    QStringList fields;
    for (const char* name : names)
        fields.append(QLatin1String(name));
    return fields;
}

}  // namespace

// A date the server gives as a date, or as the embedded store's text of one, reads as the workstation
// writes a date; any other value is its text.
QString DisplayText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate)
        return chart::CurrentPatientDate(value.toDateTime());
    const QString text = db::Recordset::ToText(value);
    const QByteArray bytes = text.toLatin1();
    if (db::dates::IsStoreShaped(bytes.constData(), bytes.size())) {
        const QDateTime date = db::dates::Parse(text);
        if (date.isValid())
            return chart::CurrentPatientDate(date);
    }
    return text;
}

QStringList Headings(const ListLayout& layout)
{
    QStringList headings;
    for (QString heading : layout.formatString.split(u'|')) {
        if (heading.startsWith(u'<') || heading.startsWith(u'>') || heading.startsWith(u'^'))
            heading.remove(0, 1);
        headings.append(heading.trimmed());
    }
    return headings;
}

ListLayout LayoutOf(ResultList list, bool pulmonaryFormType)
{
    const QStringList readings = Fields({"TRANS. NO.", "EXAM. NAME", "TRANS. DATE", "RESULT DATE", "DR. LASTNAME", "DR. FIRSTNAME",
                                         "Dr. MiddleName", "Interpretation"});
    switch (list) {
    case ResultList::Xray:
        // The x-ray list has no middle name: column 7 stays empty.
        return {kRadiologyFormat, kReadingWidths,
                Fields({"TRANS. NO", "EXAM. NAME", "TRANS. DATE", "RESULT DATE", "DR. LASTNAME", "DR. FIRSTNAME", "", "Interpretation"})};
    case ResultList::Ultrasound:
    case ResultList::CT:
        return {kRadiologyFormat, kReadingWidths,
                Fields({"TRANS. NO", "EXAM. NAME", "TRANS. DATE", "RESULT DATE", "DR. LASTNAME", "DR. FIRSTNAME", "Dr. MiddleName",
                        "Interpretation"})};
    case ResultList::Rehabilitation:
        return {QStringLiteral(" |<REF. NO |<REQ. NO |<EXAM. NAME |<RESULT DATE |<RESULT |<INITIALEVALUATION |<ENDORSEMENT "),
                {1000, 1000, 2500, 1200, 2000, 2000, 2000},
                Fields({"REF. NO", "REQ. NO", "EXAM. NAME", "RESULT DATE", "result", "INITIALEVALUATION", "Endorsement"})};
    case ResultList::Nuclear:
        return {kRadiologyFormat, kReadingWidths, readings};
    case ResultList::Pulmonary: {
        ListLayout layout{kRadiologyFormat + QStringLiteral("|"), kReadingWidths, readings};
        layout.widths.append(-1);  // column 9 is hidden
        layout.fields.append(pulmonaryFormType ? QStringLiteral("FormType") : QString());
        return layout;
    }
    case ResultList::Neurology:
        return {QStringLiteral(" |<Exam. No  |<Exam. Name               |<Trans. Date        |<Charge Slip|<Request No.|<Section|<File Number"),
                {1000, 3000, 2000, 1000, 1000, 1000, 1000},
                Fields({"Code", "Description", "Request Date/Time", "Charge Slip", "Request No.", "Section", "File Number"})};
    case ResultList::Laboratory:
        return {QStringLiteral(" |<Request No.|<Result Date/Time  |<Exam. Code  |<Exam. Name               |<Section Name             |<Reference"),
                {1000, 2000, 1000, 4000, 2000, 1000},
                Fields({"RequestNum", "Resultdate", "LabExamID", "LabExam", "SectionName", "Reference"})};
    case ResultList::HeartStation:
        return {QStringLiteral(" |<Trans. No|<Exam. Name|<Trans. Date|<Result Date|<FORM|<ATTN. DOCTOR|<CARDIOLOGIST"),
                {1000, 3000, 2000, 2000, 1000, 4000, 4000},
                Fields({"Request No.", "EXAMINATION NAME", "TRANS. DATE", "RESULT DATE", "Form", "ATTN. DOCTOR", "CARDIOLOGIST"})};
    }
    return {};
}

ResultRows ReadRows(db::Recordset records, const ListLayout& layout)
{
    QList<int> positions;
    for (const QString& field : layout.fields)
        positions.append(field.isEmpty() ? -1 : records.FieldIndex(field));
    ResultRows rows;
    for (records.MoveFirst(); !records.Eof(); records.MoveNext()) {
        QStringList row{QString()};
        for (int position : positions)
            row.append(position < 0 ? QString() : DisplayText(records.Value(position)));
        rows.append(row);
    }
    return rows;
}

void LayOutEmpty(QTableWidget& grid, const ListLayout& layout)
{
    grid.clear();
    grid.setColumnCount(layout.Columns());
    modGlobals::ClearGrid(grid, 1, Headings(layout));
    SetLayoutWidths(grid, layout);
}

void SetLayoutWidths(QTableView& grid, const ListLayout& layout)
{
    QList<int> twips{1};
    for (int width : layout.widths)
        twips.append(width < 0 ? 0 : 1 + width);
    modGlobals::SetColumnWidthsInTwips(grid, twips);
    for (int column = 0; column < layout.Columns(); ++column)
        grid.setColumnHidden(column, column < twips.size() && twips[column] <= 1);
}

void ShowRows(QTableWidget& grid, const ResultRows& rows)
{
    grid.setRowCount(std::max<int>(1, int(rows.size())));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < grid.columnCount(); ++c)
            grid.setItem(r, c, new QTableWidgetItem(rows[r][c]));
}

QString Cell(const QTableWidget& grid, int row, int column)
{
    return modGlobals::CellText(grid, row, column);
}

QString Cell(const QTableView& grid, int row, int column)
{
    const QAbstractItemModel* model = grid.model();
    return model ? model->index(row, column).data().toString() : QString();
}

bool ShowsNoResult(const QTableWidget& grid)
{
    return grid.rowCount() <= 1 && Cell(grid, 0, 1).isEmpty();
}

}  // namespace results
