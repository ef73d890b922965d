#include "platform/ui/ListCellDelegate.h"

#include <QAbstractItemView>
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

// The one opaque colour a brush fills with; none (0, which no opaque colour is) for a pattern, a gradient
// or a see-through colour.
QRgb OpaqueColour(const QBrush& brush)
{
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255 ? brush.color().rgba() : 0;
}

// The colour under a cell's text: the fill the delegate gave it, or else what the view's viewport filled
// the cell with before the cell was painted (the style draws nothing under an unselected row that is not
// an alternate one). None where it is not one known opaque colour.
QRgb BackgroundColour(const QStyleOptionViewItem& option, bool selected, const QVariant& background)
{
    if (selected)
        return OpaqueColour(option.palette.brush(QPalette::Highlight));
    if (background.isValid())
        return OpaqueColour(QBrush(background.value<QColor>()));
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!view || (option.features & QStyleOptionViewItem::Alternate) || !view->viewport()->autoFillBackground())
        return 0;
    const QWidget* viewport = view->viewport();
    return OpaqueColour(viewport->palette().brush(viewport->backgroundRole()));
}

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

const ListCellDelegate::Shown& ListCellDelegate::Drawing(LaidOut& laidOut, const Drawn& key) const
{
    auto kept = laidOut.drawn.constFind(key);
    if (kept != laidOut.drawn.constEnd())
        return *kept;
    if (laidOut.drawn.size() >= kKeptPixmaps)
        laidOut.drawn.clear();
    const QStaticText& laid = Text(laidOut, key.text);
    const QSize size(qCeil(laid.size().width()) + 1, laidOut.ascent + laidOut.descent + 1);
    // The text is drawn on a see-through pixmap as always; over a known background it is then laid on that
    // colour once, here, as it would be laid on the cell at every painting.
    QPixmap text(size * key.pixelRatio);
    text.setDevicePixelRatio(key.pixelRatio);
    text.fill(Qt::transparent);
    QPainter painter(&text);
    painter.setFont(laidOut.font);
    painter.setPen(QColor::fromRgba(key.colour));
    painter.drawStaticText(QPointF(0, 0), laid);
    painter.end();
    Shown shown{text, laid.size().width()};
    if (key.background) {
        QImage over(text.size(), QImage::Format_RGB32);
        over.setDevicePixelRatio(key.pixelRatio);
        over.fill(QColor::fromRgba(key.background));
        QPainter(&over).drawPixmap(0, 0, text);
        shown.pixmap = QPixmap::fromImage(std::move(over));
    }
    return *laidOut.drawn.insert(key, shown);
}

QColor ListCellDelegate::GridColour(const QStyleOptionViewItem& option) const
{
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    if (style != gridStyle_ || option.widget != gridWidget_ || !option.palette.isCopyOf(gridPalette_) ||
        option.palette.currentColorGroup() != gridPalette_.currentColorGroup()) {
        grid_ = QColor::fromRgba(QRgb(style->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)));
        gridStyle_ = style;
        gridWidget_ = option.widget;
        gridPalette_ = option.palette;
    }
    return grid_;
}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The grid's lines at the cell's right and bottom edge, where the table draws them, in its colour.
    const QColor grid = GridColour(option);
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
    const QVariant foreground = index.data(Qt::ForegroundRole);
    const QColor colour = selected ? option.palette.color(QPalette::HighlightedText)
                                   : foreground.isValid() ? foreground.value<QColor>() : option.palette.color(QPalette::Text);
    const Qt::Alignment alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    const int baseline = alignment & Qt::AlignBottom ? area.bottom() - laidOut.descent
                                                     : area.top() + (area.height() + laidOut.ascent - laidOut.descent) / 2;
    const int top = baseline - laidOut.ascent;
    // The text's drawing covers its background only where it stays inside the cell (a row lower than the
    // font lets the letters reach past it, over the lines and the next row).
    const bool inside = top >= cell.top() && top + laidOut.ascent + laidOut.descent + 1 <= cell.bottom() + 1;
    const qreal pixelRatio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    Drawn key{text, colour.rgba(), inside ? BackgroundColour(option, selected, background) : 0, pixelRatio};
    const Shown* shown = &Drawing(laidOut, key);
    if (shown->width > area.width()) {
        key.text = QFontMetrics(laidOut.font).elidedText(text, Qt::ElideRight, area.width());
        shown = &Drawing(laidOut, key);
    }
    painter->drawPixmap(QPointF(area.left(), top), shown->pixmap);
}

}  // namespace ui
