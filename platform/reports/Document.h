#pragma once
#include <memory>

#include "platform/reports/Layout.h"

class QTextDocument;

// The report as a rich-text document (letter size, 96 dots per inch): what it says, for reading its text.
// Its pages are laid out and painted by PageLayout, which the viewer, a PDF file and a printer share.
namespace reports {

std::unique_ptr<QTextDocument> BuildDocument(const Layout& layout);

}  // namespace reports
