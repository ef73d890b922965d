#pragma once
#include <QString>

#include "platform/reports/Layout.h"

namespace reports {

// Writes the report as a Rich Text Format document: the lines, the tables with their columns, and a
// placed picture at its size. Throws ReportError when the file cannot be written.
void WriteRichText(const Layout& layout, const QString& path);

}  // namespace reports
