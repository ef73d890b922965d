#pragma once
#include <QString>
#include <vector>

#include "platform/db/Recordset.h"
#include "platform/db/RowView.h"
#include "session/orders/DepartmentLists.h"

// The eleven catalogues a fresh start of ordering reads, in the order it reads them, and how each row
// becomes a list line.
namespace chart {

enum class SourceKind {
    Laboratory,  // Status "A" and Common "Y"; the tag "LB" and the section
    Common,      // Status "A" and Common "Y"; the tag
    Department,  // Status "A"; the tag
    Others,      // every row: a department line
};

// Which list a catalogue fills: one of the chart's four, or a department picker's.
enum class ChartList { Laboratory, Xray, Ultra, Others, Picker };

struct CatalogueSource {
    QString command;
    SourceKind kind;
    QString tag;
    ChartList list;
    orders::DepartmentList picker = orders::DepartmentList::PT;  // for ChartList::Picker
};

const std::vector<CatalogueSource>& CatalogueSources();

// Makes the lines of the rows that pass the source's filter, row by row as they are read. A row without a
// description outside the laboratory has no line and is left out.
class CatalogueLineMaker {
public:
    explicit CatalogueLineMaker(const CatalogueSource& source) : source_(source) {}
    void operator()(const db::RowView& row);
    std::vector<QString> TakeLines() { return std::move(lines_); }

private:
    void FindColumns(const db::RowView& row);

    const CatalogueSource& source_;
    bool found_ = false;
    int status_ = -1, description_ = -1, code_ = -1, common_ = -1, section_ = -1, revenue_ = -1, itemName_ = -1;
    std::vector<QString> lines_;
};

// The lines of rows already read.
std::vector<QString> CatalogueLines(const CatalogueSource& source, const db::Recordset& rows);

}  // namespace chart
