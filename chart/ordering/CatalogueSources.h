#pragma once
#include <QString>
#include <vector>

#include "platform/db/Recordset.h"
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

// The lines of the rows that pass the source's filter. A row without a description outside the
// laboratory has no line and is left out.
std::vector<QString> CatalogueLines(const CatalogueSource& source, db::Recordset& rows);

}  // namespace chart
