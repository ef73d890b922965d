#pragma once
#include <QHash>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <Qt>
#include <climits>
#include <memory>

#include "platform/reports/Layout.h"

class QPagedPaintDevice;
class QPainter;

// The report on paper: the layout cut into letter-size pages (in dots at 96 per inch) and each page's
// text placed line by line, so that the viewer, a PDF file and a printer paint the very same pages.
// Pages are laid out a few at a time, so that a viewer can show the first while the rest follow.
namespace reports {

// The size of one page, in dots at 96 per inch.
QSizeF PageSize();

struct PageBox {
    enum class Kind { Text, Rule, Picture };
    Kind kind = Kind::Text;
    QRectF rect;  // a line of text, a rule's length (its height is its thickness) or the picture
    QString text;
    int font = 0;  // an index into the page fonts: body, bold, hospital name, title
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct Page {
    QList<PageBox> boxes;
};

// How many columns each cell of a row covers, ending at its own (0: covered by a later cell). A labelled
// total ("Patients: 3") would wrap inside a narrow column, so it takes the empty cells before it and ends
// where its own column ends; every other cell covers its own column.
QList<int> CellSpans(const LayoutItem& item, qsizetype columns);

class PageLayout {
public:
    // The layout is read as the pages are laid out: it must outlive this.
    explicit PageLayout(const Layout& layout);
    ~PageLayout();
    PageLayout(const PageLayout&) = delete;
    PageLayout& operator=(const PageLayout&) = delete;

    // Lays out up to that many more pages; answers whether the report is laid out whole.
    bool LayOut(int pages);
    void LayOutAll() { LayOut(INT_MAX); }
    bool Done() const;

    // The pages laid out so far.
    const QList<Page>& Pages() const { return pages_; }
    // The page (from 0) and the height on it where a group heading's anchor stands; false when it is not
    // laid out yet or not in the report.
    bool FindAnchor(const QString& anchor, int* page, qreal* y) const;
    // How far the layout has come, from 0 to 1.
    double Progress() const;

    // Paints one page with its top left corner at the painter's origin, in the page's own units
    // (the painter scaled to its device as the caller wants).
    void Paint(QPainter& painter, int page) const;

private:
    class Writer;
    const Layout& layout_;
    QList<Page> pages_;
    QHash<QString, QPair<int, qreal>> anchors_;
    std::unique_ptr<Writer> writer_;
};

// Paints every page on the device, one page per device page, scaled to the device's page width. Lays out
// what is not laid out yet. Throws ReportError when the device cannot be painted on.
void PaintPages(PageLayout& pages, QPagedPaintDevice& device);

void WritePdf(PageLayout& pages, const QString& path);

}  // namespace reports
