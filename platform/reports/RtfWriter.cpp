#include "platform/reports/RtfWriter.h"

#include <QBuffer>
#include <QSaveFile>

#include "platform/reports/ReportError.h"

namespace reports {

namespace {

constexpr int kPageWidth = 12240;  // letter, in twips
constexpr int kRtfMargin = 720;

QByteArray RtfEscaped(const QString& text)
{
    QByteArray out;
    for (QChar c : text) {
        const ushort code = c.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(code);
        } else if (c == u'\n') {
            out += "\\line ";
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (code < 0x80) {
            out += char(code);
        } else {
            out += "\\u" + QByteArray::number(qint16(code)) + '?';
        }
    }
    return out;
}

QByteArray Alignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return "\\qr";
    if (alignment & Qt::AlignHCenter)
        return "\\qc";
    return "\\ql";
}

QByteArray Picture(const PlacedPicture& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.image.save(&buffer, "PNG");
    const int below = qMax(0, picture.sectionHeight - picture.top - picture.height);
    QByteArray out = "\\pard\\li" + QByteArray::number(picture.left) + "\\sb" + QByteArray::number(picture.top) + "\\sa" +
                     QByteArray::number(below) + "{\\pict\\pngblip\\picw" + QByteArray::number(picture.image.width()) +
                     "\\pich" + QByteArray::number(picture.image.height()) + "\\picwgoal" +
                     QByteArray::number(picture.width) + "\\pichgoal" + QByteArray::number(picture.height) + "\n";
    const QByteArray hex = png.toHex();
    for (int i = 0; i < hex.size(); i += 128)
        out += hex.mid(i, 128) + '\n';
    return out + "}\\par\n";
}

QByteArray TableRow(const LayoutItem& item, const QList<LayoutColumn>& columns)
{
    int total = 0;
    for (const LayoutColumn& column : columns)
        total += column.width;
    const int usable = kPageWidth - 2 * kRtfMargin;
    QByteArray out = "\\trowd\\trgaph60\\trleft0";
    int right = 0;
    for (const LayoutColumn& column : columns) {
        right += usable * column.width / qMax(1, total);
        if (item.kind == LayoutItem::Kind::Headings)
            out += "\\clbrdrb\\brdrs\\brdrw10";
        else if (item.kind == LayoutItem::Kind::Total)
            out += "\\clbrdrt\\brdrs\\brdrw10";
        out += "\\cellx" + QByteArray::number(right);
    }
    out += '\n';
    const bool bold = item.kind != LayoutItem::Kind::Row;
    for (int c = 0; c < columns.size(); ++c) {
        const QString text = c < item.cells.size() ? item.cells[c].text : QString();
        out += "\\pard\\intbl" + Alignment(columns[c].alignment) + (bold ? "\\b " : " ") + RtfEscaped(text) +
               (bold ? "\\b0" : "") + "\\cell\n";
    }
    return out + "\\row\n";
}

}  // namespace

void WriteRichText(const Layout& layout, const QString& path)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n";
    rtf += "\\paperw12240\\paperh15840\\margl720\\margr720\\margt720\\margb720\n\\pard\\plain\\f0\\fs17\n";
    for (const LayoutItem& item : layout.items) {
        switch (item.kind) {
        case LayoutItem::Kind::HospitalName:
            rtf += "\\pard\\qc\\b\\fs26 " + RtfEscaped(item.text) + "\\b0\\fs17\\par\n";
            break;
        case LayoutItem::Kind::HospitalAddress:
            rtf += "\\pard\\qc " + RtfEscaped(item.text) + "\\par\n";
            break;
        case LayoutItem::Kind::Title:
            rtf += "\\pard\\qc\\sb120\\sa60\\b\\fs22 " + RtfEscaped(item.text) + "\\b0\\fs17\\par\n";
            break;
        case LayoutItem::Kind::Line:
            rtf += "\\pard\\ql " + RtfEscaped(item.text) + "\\par\n";
            break;
        case LayoutItem::Kind::Picture:
            if (layout.picture)
                rtf += Picture(*layout.picture);
            break;
        case LayoutItem::Kind::GroupHeading:
            rtf += "\\pard\\ql\\sb120\\li" + QByteArray::number(item.level * 240) + "\\b " + RtfEscaped(item.text) + "\\b0\\par\n";
            break;
        case LayoutItem::Kind::Headings:
        case LayoutItem::Kind::Row:
        case LayoutItem::Kind::Total:
            rtf += TableRow(item, layout.tables[item.table]);
            break;
        }
    }
    rtf += "\\pard\\par\n}\n";
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly) || output.write(rtf) != rtf.size() || !output.commit())
        throw ReportError(QStringLiteral("Cannot write %1: %2").arg(path, output.errorString()));
}

}  // namespace reports
