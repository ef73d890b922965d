#include "platform/reports/Document.h"

#include <QTextDocument>
#include <QUrl>

#include "platform/reports/Pages.h"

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

}  // namespace reports
