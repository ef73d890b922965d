#include "charges/window/TickMarkDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "charges/window/PostedChargesModel.h"

namespace charges {

void TickMarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString mark = index.data(Qt::DisplayRole).toString();
    if (mark != PostedChargesModel::kUnticked && mark != PostedChargesModel::kTicked) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.text.clear();
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);
    QStyleOptionButton box;
    const int side = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, option.widget);
    box.rect = QRect(0, 0, side, side);
    box.rect.moveCenter(option.rect.center());
    box.state = QStyle::State_Enabled | (mark == PostedChargesModel::kTicked ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, option.widget);
}

}  // namespace charges
