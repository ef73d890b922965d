#include "platform/ui/ListCellDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

namespace ui {

namespace {

// Texts kept per font, and texts drawn: past these the cache starts again, so a long day of searches does
// not grow it. A screenful of the list is a few hundred cells.
constexpr qsizetype kKeptTexts = 4096;
constexpr qsizetype kKeptPixmaps = 512;

}  // namespace

ListCellDelegate::LaidOut& ListCellDelegate::InFont(const QFont& font) const
{
    for (LaidOut& laidOut : fonts_)
        if (laidOut.font == font)
            return laidOut;
    const QFontMetrics metrics(font);
    fonts_.push_back({font, metrics.ascent(), metrics.descent(), {}, {}});
    return fonts_.back();
}

const QStaticText& ListCellDelegate::Text(LaidOut& laidOut, const QString& text) const
{
    auto kept = laidOut.texts.constFind(text);
    if (kept != laidOut.texts.constEnd())
        return *kept;
    if (laidOut.texts.size() >= kKeptTexts)
        laidOut.texts.clear();
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(QTransform(), laidOut.font);
    return *laidOut.texts.insert(text, laid);
}

const QPixmap& ListCellDelegate::Pixmap(LaidOut& laidOut, const QStaticText& laid, const QColor& colour,
                                          qreal pixelRatio) const
{
    const Drawn key{laid.text(), colour.rgba(), pixelRatio};
    auto kept = laidOut.drawn.constFind(key);
    if (kept != laidOut.drawn.constEnd())
        return *kept;
    if (laidOut.drawn.size() >= kKeptPixmaps)
        laidOut.drawn.clear();
    const QSize size(qCeil(laid.size().width()) + 1, laidOut.ascent + laidOut.descent + 1);
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(laidOut.font);
    painter.setPen(colour);
    painter.drawStaticText(QPointF(0, 0), laid);
    painter.end();
    return *laidOut.drawn.insert(key, pixmap);
}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The grid's lines at the cell's right and bottom edge, where the table draws them, in its colour.
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const QColor grid = QColor::fromRgba(QRgb(style->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)));
    painter->fillRect(QRect(option.rect.right(), option.rect.top(), 1, option.rect.height()), grid);
    painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width() - 1, 1), grid);
    const QRect cell = option.rect.adjusted(0, 0, -1, -1);

    const bool selected = option.state & QStyle::State_Selected;
    const QVariant background = index.data(Qt::BackgroundRole);
    if (selected)
        painter->fillRect(cell, option.palette.brush(QPalette::Highlight));
    else if (background.isValid())
        painter->fillRect(cell, background.value<QColor>());

    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    constexpr int margin = 3;
    const QRect area = cell.adjusted(margin, 0, -margin, 0);
    if (area.width() <= 0)
        return;
    const QVariant fontValue = index.data(Qt::FontRole);
    LaidOut& laidOut = InFont(fontValue.isValid() ? fontValue.value<QFont>() : option.font);
    const QStaticText* shown = &Text(laidOut, text);
    if (shown->size().width() > area.width())
        shown = &Text(laidOut, QFontMetrics(laidOut.font).elidedText(text, Qt::ElideRight, area.width()));
    const QVariant foreground = index.data(Qt::ForegroundRole);
    const QColor colour = selected ? option.palette.color(QPalette::HighlightedText)
                                   : foreground.isValid() ? foreground.value<QColor>() : option.palette.color(QPalette::Text);
    const Qt::Alignment alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    const int baseline = alignment & Qt::AlignBottom ? area.bottom() - laidOut.descent
                                                     : area.top() + (area.height() + laidOut.ascent - laidOut.descent) / 2;
    const qreal pixelRatio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(QPointF(area.left(), baseline - laidOut.ascent), Pixmap(laidOut, *shown, colour, pixelRatio));
}

}  // namespace ui
