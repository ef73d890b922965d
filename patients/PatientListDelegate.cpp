#include "patients/PatientListDelegate.h"

#include <QPainter>

namespace patients {

void PatientListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QVariant background = index.data(Qt::BackgroundRole);
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
    else if (background.isValid())
        painter->fillRect(option.rect, background.value<QColor>());

    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    const QVariant fontValue = index.data(Qt::FontRole);
    const QFont font = fontValue.isValid() ? fontValue.value<QFont>() : option.font;
    const QFontMetrics metrics(font);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    const QColor colour = selected ? option.palette.color(QPalette::HighlightedText)
                                   : foreground.isValid() ? foreground.value<QColor>() : option.palette.color(QPalette::Text);
    constexpr int margin = 3;
    const QRect area = option.rect.adjusted(margin, 0, -margin, 0);
    if (area.width() <= 0)
        return;
    const QString shown = metrics.horizontalAdvance(text) > area.width() ? metrics.elidedText(text, Qt::ElideRight, area.width()) : text;
    const Qt::Alignment alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    const int baseline = alignment & Qt::AlignBottom ? area.bottom() - metrics.descent()
                                                     : area.top() + (area.height() + metrics.ascent() - metrics.descent()) / 2;
    painter->save();
    painter->setFont(font);
    painter->setPen(colour);
    painter->drawText(QPoint(area.left(), baseline), shown);
    painter->restore();
}

}  // namespace patients
