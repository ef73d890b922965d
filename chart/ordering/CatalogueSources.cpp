#include "chart/ordering/CatalogueSources.h"

#include "session/orders/CatalogueLine.h"

namespace chart {

const std::vector<CatalogueSource>& CatalogueSources()
{
    using orders::DepartmentList;
    static const std::vector<CatalogueSource> sources = {
        {QStringLiteral("STATION..LaboratoryExams"), SourceKind::Laboratory, QStringLiteral("LB"), ChartList::Laboratory},
        {QStringLiteral("STATION..XrayExams"), SourceKind::Common, QStringLiteral("XR"), ChartList::Xray},
        {QStringLiteral("STATION..UltraExams"), SourceKind::Common, QStringLiteral("US"), ChartList::Ultra},
        {QStringLiteral("STATION..OtherExams"), SourceKind::Others, QString(), ChartList::Others},
        {QStringLiteral("STATION..PTExams"), SourceKind::Department, QStringLiteral("PT"), ChartList::Picker, DepartmentList::PT},
        {QStringLiteral("STATION..CTExams"), SourceKind::Department, QStringLiteral("CT"), ChartList::Picker, DepartmentList::CT},
        {QStringLiteral("STATION..RTSExams"), SourceKind::Department, QStringLiteral("PA"), ChartList::Picker, DepartmentList::Pulmonary},
        {QStringLiteral("STATION..AudioExams"), SourceKind::Department, QStringLiteral("AU"), ChartList::Picker, DepartmentList::Audiometry},
        {QStringLiteral("STATION..HSExams"), SourceKind::Department, QStringLiteral("HS"), ChartList::Picker, DepartmentList::HeartStation},
        {QStringLiteral("STATION..NeuroExams"), SourceKind::Department, QStringLiteral("NE"), ChartList::Picker, DepartmentList::Neurology},
        {QStringLiteral("STATION..NuclearExams"), SourceKind::Department, QStringLiteral("NU"), ChartList::Picker, DepartmentList::Nuclear},
    };
    return sources;
}

std::vector<QString> CatalogueLines(const CatalogueSource& source, db::Recordset& rows)
{
    std::vector<QString> lines;
    lines.reserve(std::size_t(rows.RecordCount()));
    if (source.kind == SourceKind::Others) {
        const int revenue = rows.FieldIndex(QStringLiteral("RevenueID"));
        const int name = rows.FieldIndex(QStringLiteral("ItemName"));
        for (; !rows.Eof(); rows.MoveNext())
            lines.push_back(orders::DepartmentLine(rows.Text(name), rows.Text(revenue)));
        return lines;
    }
    const int status = rows.FieldIndex(QStringLiteral("Status"));
    const int description = rows.FieldIndex(QStringLiteral("Description"));
    const int code = rows.FieldIndex(QStringLiteral("Code"));
    const bool common = source.kind != SourceKind::Department;
    const int commonColumn = common ? rows.FieldIndex(QStringLiteral("Common")) : -1;
    const bool laboratory = source.kind == SourceKind::Laboratory;
    const int section = laboratory ? rows.FieldIndex(QStringLiteral("sectioncode")) : -1;
    // Each value is read once, as text: a catalogue holds thousands of rows and every opening reads them all.
    // A missing mark reads as "", which is neither "A" nor "Y"; only a name tells a missing value from an
    // empty one, and only when it reads empty.
    for (; !rows.Eof(); rows.MoveNext()) {
        // Exact comparisons: "a" is not "A", and a missing value passes neither.
        if (rows.Text(status) != QLatin1String("A"))
            continue;
        if (common && rows.Text(commonColumn) != QLatin1String("Y"))
            continue;
        QString name = rows.Text(description);
        if (name.isEmpty() && rows.Value(description).isNull()) {
            if (!laboratory)
                continue;
            name = QStringLiteral(" ");
        }
        QString line = laboratory ? orders::LaboratoryLine(name, rows.Text(section), rows.Text(code))
                                  : orders::ExamLine(name, source.tag, rows.Text(code));
        if (!line.isEmpty())
            lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace chart
