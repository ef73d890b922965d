#include "platform/reports/Pages.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <array>
#include <cmath>

#include "platform/reports/ReportError.h"

namespace reports {

// The pages' measures and fonts (named, not anonymous: PageLayout's writer holds the fonts).
namespace paging {

constexpr qreal kPaperDpi = 96.0;
constexpr qreal kPaperMargin = 48.0;  // half an inch around every page
constexpr qreal kPadding = 2.0;  // around a table cell's text
constexpr qreal kGroupPaddingTop = 6.0;
constexpr qreal kGroupIndent = 16.0;  // a group heading per level of depth
constexpr qreal kTitleAbove = 8.0;
constexpr qreal kTitleBelow = 4.0;
constexpr qreal kRule = 1.0;

enum PageFont { kBodyFont, kBoldFont, kNameFont, kTitleFont, kFontCount };

// A picture's measure in whole dots.
inline qreal PictureDots(int twips)
{
    return qRound(twips * kPaperDpi / 1440.0);
}

// The fonts the pages are measured with, at 96 dots per inch whatever the screen's resolution, so that a
// report breaks into the same pages on every workstation, printer and file.
struct PageFonts {
    PageFonts() : device(1, 1, QImage::Format_Mono)
    {
        device.setDotsPerMeterX(qRound(kPaperDpi / 0.0254));
        device.setDotsPerMeterY(qRound(kPaperDpi / 0.0254));
        const qreal sizes[kFontCount] = {8.5, 8.5, 13.0, 11.0};
        for (int f = 0; f < kFontCount; ++f) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setStyleHint(QFont::SansSerif);
            font.setPointSizeF(sizes[f]);
            font.setBold(f != kBodyFont);
            fonts[f] = QFont(font, &device);
            metrics[f] = QFontMetricsF(fonts[f], &device);
            // A line takes its whole number of dots, as the rich-text layout rounds it up.
            lineHeight[f] = std::ceil(metrics[f].ascent() + metrics[f].descent());
            for (char16_t c = 0x20; c < 0x7F; ++c)
                widestAscii[f] = qMax(widestAscii[f], metrics[f].horizontalAdvance(QChar(c)));
        }
    }

    // Whether the text surely fits the width without measuring it: plain ASCII, its length times the
    // widest such letter. Most cells of a report are short codes, dates and numbers, and measuring each
    // one cost the most of a page's layout.
    bool SurelyFits(const QString& text, int font, qreal width) const
    {
        if (text.size() * widestAscii[font] > width)
            return false;
        for (QChar c : text)
            if (c.unicode() < 0x20 || c.unicode() >= 0x7F)
                return false;
        return true;
    }

    // The text cut into the lines that fit the width, broken between words where it can.
    QStringList Lines(const QString& text, int font, qreal width) const
    {
        if (SurelyFits(text, font, width) || (!text.contains(u'\n') && metrics[font].horizontalAdvance(text) <= width))
            return {text};
        QStringList lines;
        for (const QString& paragraph : text.split(u'\n')) {
            if (metrics[font].horizontalAdvance(paragraph) <= width) {
                lines.append(paragraph);
                continue;
            }
            QTextLayout layout(paragraph, fonts[font], const_cast<QImage*>(&device));
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                QString part = paragraph.mid(line.textStart(), line.textLength());
                while (part.size() > 1 && part.back().isSpace())
                    part.chop(1);
                lines.append(part);
            }
            layout.endLayout();
        }
        return lines;
    }

    QImage device;
    std::array<QFont, kFontCount> fonts;
    std::array<QFontMetricsF, kFontCount> metrics{QFontMetricsF(QFont()), QFontMetricsF(QFont()), QFontMetricsF(QFont()),
                                                 QFontMetricsF(QFont())};
    std::array<qreal, kFontCount> lineHeight{};
    std::array<qreal, kFontCount> widestAscii{};
};

inline const PageFonts& Fonts()
{
    static const PageFonts fonts;
    return fonts;
}

}  // namespace paging

using namespace paging;

QSizeF PageSize()
{
    return QSizeF(8.5 * kPaperDpi, 11.0 * kPaperDpi);
}

QList<int> CellSpans(const LayoutItem& item, qsizetype columns)
{
    QList<int> spans(columns, 1);
    if (item.kind != LayoutItem::Kind::Total)
        return spans;
    auto empty = [&item](qsizetype c) { return c >= item.cells.size() || item.cells[c].text.isEmpty(); };
    qsizetype free = 0;  // the first column no earlier cell holds
    for (qsizetype c = 0; c < columns; ++c) {
        if (empty(c))
            continue;
        if (!item.cells[c].number.isValid()) {
            for (qsizetype s = free; s < c; ++s)
                spans[s] = 0;
            spans[c] = int(c - free + 1);
        }
        free = c + 1;
    }
    return spans;
}

// Places the layout's items one after another, starting a page where the next line or row does not fit;
// a table's headings are written again at the top of every page the table runs onto.
class PageLayout::Writer {
public:
    Writer(const Layout& layout, QList<Page>& pages, QHash<QString, QPair<int, qreal>>& anchors)
        : layout_(layout), pages_(pages), anchors_(anchors), fonts_(Fonts())
    {
        for (const QList<LayoutColumn>& columns : layout.tables) {
            int total = 0;
            for (const LayoutColumn& column : columns)
                total += column.width;
            // Each column takes its whole percent of the width, as the rich-text tables did; what the
            // rounding leaves stays blank at the right.
            QList<qreal> edges{kPaperMargin};
            int percent = 0;
            for (const LayoutColumn& column : columns) {
                percent += column.width * 100 / qMax(1, total);
                edges.append(kPaperMargin + Width() * percent / 100);
            }
            edges_.append(edges);
        }
        Start();
    }

    bool Done() const { return next_ >= layout_.items.size(); }
    double Progress() const { return layout_.items.isEmpty() ? 1.0 : double(next_) / double(layout_.items.size()); }

    // Places items until that many more pages are complete or none is left; the last page is complete
    // once the last item is placed.
    void Run(int pages)
    {
        const qsizetype target = pages >= INT_MAX - pages_.size() ? INT_MAX : pages_.size() + pages;
        while (!Done() && pages_.size() < target) {
            Place(layout_.items[next_]);
            ++next_;
        }
        if (Done() && !finished_) {
            finished_ = true;
            pages_.append(std::move(page_));
        }
    }

private:
    static qreal Width() { return PageSize().width() - 2 * kPaperMargin; }
    static qreal Bottom() { return PageSize().height() - kPaperMargin; }

    void Start()
    {
        page_ = Page();
        page_.boxes.reserve(boxesPerPage_);
        y_ = kPaperMargin;
        empty_ = true;
    }

    // Makes room for that height, on a new page when this one has no room left (an empty page takes
    // anything, clipped at its foot).
    bool Room(qreal height)
    {
        if (empty_ || y_ + height <= Bottom())
            return false;
        boxesPerPage_ = qMax(boxesPerPage_, page_.boxes.size());
        pages_.append(std::move(page_));
        Start();
        return true;
    }

    void Place(const LayoutItem& item)
    {
        if (item.table != openTable_)
            openTable_ = -1;
        // The space under a paragraph parts it from the next paragraph; a table starts right under it.
        if (item.table < 0)
            y_ += below_;
        below_ = 0;
        switch (item.kind) {
        case LayoutItem::Kind::HospitalName:
            Paragraph(item.text, kNameFont, Qt::AlignHCenter, 0, 0);
            break;
        case LayoutItem::Kind::HospitalAddress:
            Paragraph(item.text, kBodyFont, Qt::AlignHCenter, 0, 0);
            break;
        case LayoutItem::Kind::Title:
            Paragraph(item.text, kTitleFont, Qt::AlignHCenter, kTitleAbove, kTitleBelow);
            break;
        case LayoutItem::Kind::Line:
            Paragraph(item.text, kBodyFont, Qt::AlignLeft, 0, 0);
            break;
        case LayoutItem::Kind::Picture:
            Picture();
            break;
        case LayoutItem::Kind::Headings:
            headings_ = &item;
            openTable_ = item.table;
            Row(item);
            break;
        case LayoutItem::Kind::GroupHeading:
        case LayoutItem::Kind::Row:
        case LayoutItem::Kind::Total:
            if (openTable_ != item.table)
                headings_ = nullptr;  // a table without its headings row
            openTable_ = item.table;
            Row(item);
            break;
        }
    }

    void Paragraph(const QString& text, int font, Qt::Alignment alignment, qreal above, qreal below)
    {
        const qreal height = fonts_.lineHeight[font];
        bool first = true;
        for (const QString& line : fonts_.Lines(text, font, Width())) {
            const qreal space = first ? above : 0;
            Room(space + height);
            y_ += empty_ ? 0 : space;
            Text(QRectF(kPaperMargin, y_, Width(), height), line, font, alignment);
            y_ += height;
            empty_ = false;
            first = false;
        }
        below_ = below;
    }

    void Picture()
    {
        const PlacedPicture& picture = *layout_.picture;
        const qreal above = PictureDots(picture.top);
        const qreal height = PictureDots(picture.height);
        const qreal below = qMax(0.0, PictureDots(picture.sectionHeight - picture.top - picture.height));
        Room(above + height);
        PageBox box;
        box.kind = PageBox::Kind::Picture;
        box.rect = QRectF(kPaperMargin + PictureDots(picture.left), y_ + above, PictureDots(picture.width), height);
        page_.boxes.append(box);
        y_ += above + height;
        below_ = below;
        empty_ = false;
    }

    struct Cell {
        qreal left;
        qreal width;
        QStringList lines;
        Qt::Alignment alignment;
    };

    // A row measured: its cells cut into lines, and what it takes around them.
    struct Measured {
        QList<Cell> cells;
        int table = 0;
        int font = kBodyFont;
        qsizetype lines = 1;
        qreal top = kPadding;  // above its first line
        bool ruleAbove = false;
        bool ruleBelow = false;
        qreal LineHeight() const { return Fonts().lineHeight[font]; }
        // The height of the lines from first, count of them, with what stands above and below them.
        qreal Height(qsizetype first, qsizetype count) const
        {
            const bool last = first + count >= lines;
            return top + count * LineHeight() + kPadding + (ruleAbove && first == 0 ? kRule : 0) + (ruleBelow && last ? kRule : 0);
        }
        qreal Height() const { return Height(0, lines); }
    };

    Measured Measure(const LayoutItem& item) const
    {
        const QList<LayoutColumn>& columns = layout_.tables[item.table];
        const QList<qreal>& edges = edges_[item.table];
        Measured row;
        row.table = item.table;
        row.font = item.kind == LayoutItem::Kind::Row ? kBodyFont : kBoldFont;
        if (item.kind == LayoutItem::Kind::GroupHeading) {
            row.top = kGroupPaddingTop;
            const qreal indent = kPadding + item.level * kGroupIndent;
            const qreal width = edges.back() - edges.front() - indent - kPadding;
            row.cells.append({edges.front() + indent, width, fonts_.Lines(item.text, row.font, width), Qt::AlignLeft});
        } else {
            const QList<int> spans = CellSpans(item, columns.size());
            for (qsizetype c = 0; c < columns.size(); ++c) {
                if (spans[c] == 0)
                    continue;
                const QString text = c < item.cells.size() ? item.cells[c].text : QString();
                const qreal left = edges[c - spans[c] + 1] + kPadding;
                const qreal width = edges[c + 1] - kPadding - left;
                if (text.isEmpty())
                    continue;
                row.cells.append({left, width, fonts_.Lines(text, row.font, width),
                                  spans[c] > 1 ? Qt::AlignRight : columns[c].alignment});
            }
        }
        for (const Cell& cell : row.cells)
            row.lines = qMax(row.lines, cell.lines.size());
        row.ruleAbove = item.kind == LayoutItem::Kind::Total;
        row.ruleBelow = item.kind == LayoutItem::Kind::Headings;
        return row;
    }

    // Whether that height fits what is left of this page.
    bool Fits(qreal height) const { return y_ + height <= Bottom(); }

    // Ends this page and starts the next; a table's headings are written again at the top of every page it
    // runs onto.
    void NewPage(const LayoutItem* headings)
    {
        boxesPerPage_ = qMax(boxesPerPage_, page_.boxes.size());
        pages_.append(std::move(page_));
        Start();
        if (headings) {
            const Measured row = Measure(*headings);
            Write(row, 0, row.lines);
        }
    }

    // How many of the row's lines from first fit what is left of this page, at least one.
    qsizetype LinesThatFit(const Measured& row, qsizetype first) const
    {
        qsizetype count = row.lines - first;
        while (count > 1 && !Fits(row.Height(first, count)))
            --count;
        return count;
    }

    // The height a row needs of a page to start on it: the whole row where it fits a page under the
    // headings, else its first line, the rest carried on to the next pages.
    qreal ToStart(const Measured& row, const LayoutItem* headings) const
    {
        const qreal page = Bottom() - kPaperMargin - (headings ? Measure(*headings).Height() : 0);
        return row.Height() <= page ? row.Height() : row.Height(0, 1);
    }

    void Row(const LayoutItem& item)
    {
        const Measured row = Measure(item);
        if (item.kind == LayoutItem::Kind::Headings) {
            // The headings stand over the start of the table's first row: alone at the foot of a page they
            // head nothing.
            qreal keep = row.Height();
            if (next_ + 1 < layout_.items.size() && layout_.items[next_ + 1].table == item.table)
                keep += ToStart(Measure(layout_.items[next_ + 1]), &item);
            if (!empty_ && !Fits(keep))
                NewPage(nullptr);
            Write(row, 0, row.lines);
            return;
        }
        // A row that fits a page goes whole onto the next one when this one has no room for it; a row longer
        // than a page (a long note) is carried on from page to page, never cut at a page's foot.
        if (!empty_ && !Fits(ToStart(row, headings_)))
            NewPage(headings_);
        for (qsizetype first = 0; first < row.lines;) {
            const qsizetype count = LinesThatFit(row, first);
            if (item.kind == LayoutItem::Kind::GroupHeading && first == 0)
                anchors_.insert(item.anchor, {int(pages_.size()), y_});
            Write(row, first, count);
            first += count;
            if (first < row.lines)
                NewPage(headings_);
        }
    }

    // Writes the row's lines from first, count of them, at the page's current height.
    void Write(const Measured& row, qsizetype first, qsizetype count)
    {
        const QList<qreal>& edges = edges_[row.table];
        qreal y = y_;
        if (row.ruleAbove && first == 0) {
            Rule(edges.front(), edges.back(), y);
            y += kRule;
        }
        y += row.top;
        for (const Cell& cell : row.cells)
            for (qsizetype l = first; l < qMin(first + count, cell.lines.size()); ++l)
                Text(QRectF(cell.left, y + (l - first) * row.LineHeight(), cell.width, row.LineHeight()), cell.lines[l], row.font,
                     cell.alignment);
        y += count * row.LineHeight() + kPadding;
        if (row.ruleBelow && first + count >= row.lines)
            Rule(edges.front(), edges.back(), y);
        y_ += row.Height(first, count);
        empty_ = false;
    }

    void Text(const QRectF& rect, const QString& text, int font, Qt::Alignment alignment)
    {
        if (text.isEmpty())
            return;
        PageBox box;
        box.rect = rect;
        box.text = text;
        box.font = font;
        box.alignment = alignment;
        page_.boxes.append(std::move(box));
    }

    void Rule(qreal left, qreal right, qreal y)
    {
        PageBox box;
        box.kind = PageBox::Kind::Rule;
        box.rect = QRectF(left, y, right - left, kRule);
        page_.boxes.append(box);
    }

    const Layout& layout_;
    QList<Page>& pages_;
    QHash<QString, QPair<int, qreal>>& anchors_;
    const PageFonts& fonts_;
    QList<QList<qreal>> edges_;  // per table, where its columns begin, and where the last one ends
    qsizetype next_ = 0;
    bool finished_ = false;
    Page page_;
    qreal y_ = kPaperMargin;
    qreal below_ = 0;  // the space the last paragraph leaves under it, before a paragraph that follows
    bool empty_ = true;
    qsizetype boxesPerPage_ = 64;  // room made for a page's boxes: as many as the fullest page so far
    int openTable_ = -1;
    const LayoutItem* headings_ = nullptr;
};

PageLayout::PageLayout(const Layout& layout)
    : layout_(layout), writer_(std::make_unique<Writer>(layout, pages_, anchors_))
{
}

PageLayout::~PageLayout() = default;

bool PageLayout::LayOut(int pages)
{
    writer_->Run(pages);
    return Done();
}

bool PageLayout::Done() const
{
    return writer_->Done() && !pages_.isEmpty();
}

double PageLayout::Progress() const
{
    return Done() ? 1.0 : writer_->Progress();
}

bool PageLayout::FindAnchor(const QString& anchor, int* page, qreal* y) const
{
    const auto it = anchors_.constFind(anchor);
    if (it == anchors_.cend() || it->first >= pages_.size())
        return false;
    *page = it->first;
    *y = it->second;
    return true;
}

void PageLayout::Paint(QPainter& painter, int page) const
{
    const PageFonts& fonts = Fonts();
    // The fonts are sized for 96 dots per inch and the painter is scaled from page units to its
    // device: on a device of another resolution the point size is brought back to the page's units.
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : int(kPaperDpi);
    std::array<QFont, kFontCount> painted;
    for (int f = 0; f < kFontCount; ++f) {
        painted[f] = fonts.fonts[f];
        painted[f].setPointSizeF(fonts.fonts[f].pointSizeF() * kPaperDpi / dpi);
    }
    int current = -1;
    painter.setPen(Qt::black);
    for (const PageBox& box : pages_[page].boxes) {
        switch (box.kind) {
        case PageBox::Kind::Text:
            if (box.font != current) {
                painter.setFont(painted[box.font]);
                current = box.font;
            }
            painter.drawText(box.rect, int(box.alignment | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip), box.text);
            break;
        case PageBox::Kind::Rule:
            painter.fillRect(box.rect, Qt::black);
            break;
        case PageBox::Kind::Picture:
            if (layout_.picture)
                painter.drawImage(box.rect, layout_.picture->image);
            break;
        }
    }
}

void PaintPages(PageLayout& pages, QPagedPaintDevice& device)
{
    pages.LayOutAll();
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError(QStringLiteral("The report could not be printed."));
    const QRect target = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const qreal scale = target.width() / PageSize().width();
    for (int p = 0; p < pages.Pages().size(); ++p) {
        if (p > 0)
            device.newPage();
        painter.save();
        painter.scale(scale, scale);
        painter.setClipRect(QRectF(QPointF(0, 0), PageSize()));
        pages.Paint(painter, p);
        painter.restore();
    }
    painter.end();
}

void WritePdf(PageLayout& pages, const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(300);
    writer.setCreator(QStringLiteral("ER"));
    PaintPages(pages, writer);
}

}  // namespace reports
