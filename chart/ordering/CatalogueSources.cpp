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

void CatalogueLineMaker::FindColumns(const db::RowView& row)
{
    found_ = true;
    if (source_.kind == SourceKind::Others) {
        revenue_ = row.FieldIndex(u"RevenueID");
        itemName_ = row.FieldIndex(u"ItemName");
        return;
    }
    status_ = row.FieldIndex(u"Status");
    description_ = row.FieldIndex(u"Description");
    code_ = row.FieldIndex(u"Code");
    if (source_.kind != SourceKind::Department)
        common_ = row.FieldIndex(u"Common");
    if (source_.kind == SourceKind::Laboratory)
        section_ = row.FieldIndex(u"sectioncode");
}

void CatalogueLineMaker::operator()(const db::RowView& row)
{
    if (!found_)
        FindColumns(row);
    if (source_.kind == SourceKind::Others) {
        lines_.push_back(orders::DepartmentLine(row.Text(itemName_).toString(), row.Text(revenue_).toString()));
        return;
    }
    // Exact comparisons: "a" is not "A", and a missing value passes neither.
    if (row.Text(status_) != u"A")
        return;
    if (common_ >= 0 && row.Text(common_) != u"Y")
        return;
    const bool laboratory = source_.kind == SourceKind::Laboratory;
    QStringView name = row.Text(description_);
    if (name.isEmpty() && row.IsNull(description_)) {
        if (!laboratory)
            return;
        name = u" ";
    }
    QString line = laboratory ? orders::LaboratoryLine(name, row.Text(section_), row.Text(code_))
                              : orders::ExamLine(name, source_.tag, row.Text(code_));
    if (!line.isEmpty())
        lines_.push_back(std::move(line));
}

std::vector<QString> CatalogueLines(const CatalogueSource& source, const db::Recordset& rows)
{
    CatalogueLineMaker maker(source);
    db::VisitRows(rows, std::ref(maker));
    return maker.TakeLines();
}

}  // namespace chart
