#include "platform/reports/Document.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include "platform/reports/ReportError.h"

namespace reports {

namespace {

constexpr qreal kDotsPerInch = 96.0;
constexpr qreal kPageMargin = 48.0;  // half an inch around every page
const char* const kPictureUrl = "report-picture";

qreal TwipsToDots(int twips)
{
    return twips * kDotsPerInch / 1440.0;
}

QString HtmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString AlignAttribute(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return QStringLiteral("right");
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    return QStringLiteral("left");
}

QString Paragraph(const QString& style, const QString& body, const QString& align = QStringLiteral("left"))
{
    return QStringLiteral("<p align=\"%1\" style=\"margin-top:0px; margin-bottom:0px; white-space:pre-wrap; %2\">%3</p>")
        .arg(align, style, body.isEmpty() ? QStringLiteral("&nbsp;") : body);
}

class HtmlWriter {
public:
    explicit HtmlWriter(const Layout& layout) : layout_(layout) {}

    QString Run()
    {
        html_ = QStringLiteral("<html><body>");
        for (const LayoutItem& item : layout_.items) {
            if (item.table != openTable_)
                CloseTable();
            Write(item);
        }
        CloseTable();
        html_ += QStringLiteral("</body></html>");
        return html_;
    }

private:
    void Write(const LayoutItem& item)
    {
        switch (item.kind) {
        case LayoutItem::Kind::HospitalName:
            html_ += Paragraph(QStringLiteral("font-size:13pt; font-weight:bold;"), HtmlEscaped(item.text), QStringLiteral("center"));
            break;
        case LayoutItem::Kind::HospitalAddress:
            html_ += Paragraph(QString(), HtmlEscaped(item.text), QStringLiteral("center"));
            break;
        case LayoutItem::Kind::Title:
            html_ += Paragraph(QStringLiteral("font-size:11pt; font-weight:bold; margin-top:8px; margin-bottom:4px;"),
                               HtmlEscaped(item.text), QStringLiteral("center"));
            break;
        case LayoutItem::Kind::Line:
            html_ += Paragraph(QString(), HtmlEscaped(item.text));
            break;
        case LayoutItem::Kind::Picture: {
            const PlacedPicture& picture = *layout_.picture;
            const qreal below = TwipsToDots(picture.sectionHeight - picture.top - picture.height);
            html_ += QStringLiteral("<p style=\"margin-left:%1px; margin-top:%2px; margin-bottom:%3px;\">"
                                    "<img src=\"%4\" width=\"%5\" height=\"%6\"></p>\n")
                         .arg(qRound(TwipsToDots(picture.left)))
                         .arg(qRound(TwipsToDots(picture.top)))
                         .arg(qMax(0, qRound(below)))
                         .arg(QLatin1String(kPictureUrl))
                         .arg(qRound(TwipsToDots(picture.width)))
                         .arg(qRound(TwipsToDots(picture.height)));
            break;
        }
        case LayoutItem::Kind::GroupHeading:
        case LayoutItem::Kind::Headings:
        case LayoutItem::Kind::Row:
        case LayoutItem::Kind::Total:
            WriteRow(item);
            break;
        }
    }

    void WriteRow(const LayoutItem& item)
    {
        const QList<LayoutColumn>& columns = layout_.tables[item.table];
        if (openTable_ != item.table) {
            html_ += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"0\">\n");
            openTable_ = item.table;
        }
        if (item.kind == LayoutItem::Kind::GroupHeading) {
            html_ += QStringLiteral("<tr><td colspan=\"%1\" style=\"font-weight:bold; padding-top:6px; padding-left:%2px;\">"
                                    "<a name=\"%3\">%4</a></td></tr>\n")
                         .arg(columns.size())
                         .arg(2 + item.level * 16)
                         .arg(item.anchor, HtmlEscaped(item.text));
            return;
        }
        int totalWidth = 0;
        for (const LayoutColumn& column : columns)
            totalWidth += column.width;
        QString style;
        if (item.kind == LayoutItem::Kind::Headings)
            style = QStringLiteral("font-weight:bold; border-bottom:1px solid #000000;");
        else if (item.kind == LayoutItem::Kind::Total)
            style = QStringLiteral("font-weight:bold; border-top:1px solid #000000;");
        // The headings repeat at the top of every page the table runs onto.
        const bool headings = item.kind == LayoutItem::Kind::Headings;
        html_ += headings ? QStringLiteral("<thead><tr>") : QStringLiteral("<tr>");
        const QList<int> spans = CellSpans(item, columns.size());
        for (int c = 0; c < columns.size(); ++c) {
            if (spans[c] == 0)
                continue;
            const QString text = c < item.cells.size() ? item.cells[c].text : QString();
            int width = 0;
            for (int s = c - spans[c] + 1; s <= c; ++s)
                width += columns[s].width;
            html_ += QStringLiteral("<td width=\"%1%\"%2 align=\"%3\" style=\"%4\">%5</td>")
                         .arg(width * 100 / qMax(1, totalWidth))
                         .arg(spans[c] > 1 ? QStringLiteral(" colspan=\"%1\"").arg(spans[c]) : QString(),
                              spans[c] > 1 ? QStringLiteral("right") : AlignAttribute(columns[c].alignment), style,
                              text.isEmpty() ? QString() : HtmlEscaped(text));
        }
        html_ += headings ? QStringLiteral("</tr></thead>\n") : QStringLiteral("</tr>\n");
    }

    // How many columns each cell covers, ending at its own (0: covered by a later cell). A labelled total ("Patients: 3")
    // would wrap inside a narrow column, so it takes the empty cells before it and ends where its own
    // column ends; every other cell covers its own column.
    static QList<int> CellSpans(const LayoutItem& item, qsizetype columns)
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

    void CloseTable()
    {
        if (openTable_ >= 0)
            html_ += QStringLiteral("</table>\n");
        openTable_ = -1;
    }

    const Layout& layout_;
    QString html_;
    int openTable_ = -1;
};

}  // namespace

QSizeF PageSize()
{
    return QSizeF(8.5 * kDotsPerInch, 11.0 * kDotsPerInch);
}

std::unique_ptr<QTextDocument> BuildDocument(const Layout& layout)
{
    auto document = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.5);
    document->setDefaultFont(font);
    document->setDocumentMargin(kPageMargin);
    if (layout.picture)
        document->addResource(QTextDocument::ImageResource, QUrl(QLatin1String(kPictureUrl)), layout.picture->image);
    document->setHtml(HtmlWriter(layout).Run());
    document->setPageSize(PageSize());
    return document;
}

qreal AnchorPosition(const QTextDocument& document, const QString& anchor)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return document.documentLayout()->blockBoundingRect(block).top();
        }
    }
    return -1;
}

void PaintPages(QTextDocument& document, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError(QStringLiteral("The report could not be printed."));
    const QSizeF page = document.pageSize();
    const QRect target = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const qreal scale = target.width() / page.width();
    const int pages = document.pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            device.newPage();
        painter.save();
        painter.scale(scale, scale);
        painter.translate(0, -p * page.height());
        const QRectF clip(0, p * page.height(), page.width(), page.height());
        painter.setClipRect(clip);
        document.drawContents(&painter, clip);
        painter.restore();
    }
    painter.end();
}

void WritePdf(QTextDocument& document, const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(300);
    writer.setCreator(QStringLiteral("ER"));
    PaintPages(document, writer);
}

}  // namespace reports
