#pragma once
#include <QSizeF>
#include <QString>
#include <memory>

#include "platform/reports/Layout.h"

class QPagedPaintDevice;
class QTextDocument;

// The report on paper: the layout written into a paginated QTextDocument (letter size, laid out at
// 96 dots per inch) and its pages painted to the viewer, a PDF file or a printer alike.
namespace reports {

// The size of one page in the document's own units.
QSizeF PageSize();

std::unique_ptr<QTextDocument> BuildDocument(const Layout& layout);

// Where a group heading's anchor stands in the document, from its top; -1 when absent.
qreal AnchorPosition(const QTextDocument& document, const QString& anchor);

// Paints every page on the device, one page per device page, scaled to the device's page width.
// Throws ReportError when the device cannot be painted on.
void PaintPages(QTextDocument& document, QPagedPaintDevice& device);

void WritePdf(QTextDocument& document, const QString& path);

}  // namespace reports
