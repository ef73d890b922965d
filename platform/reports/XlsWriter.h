#pragma once
#include <QString>

#include "platform/reports/Layout.h"

namespace reports {

// Writes the report as an Excel 97 workbook (BIFF8 in a compound file), one spreadsheet row per line
// or table row of the report: texts as text, numeric cells as numbers, headings and totals in bold.
// Pictures are left out. Throws ReportError when the file cannot be written.
void WriteSpreadsheet(const Layout& layout, const QString& path, const QString& sheetName = QStringLiteral("Report"));

}  // namespace reports
