#pragma once
#include <QStyledItemDelegate>

namespace charges {

// Draws the posted list's tick marks ("q" an empty box, the ticked letter a ticked box) as check boxes of
// the style, so the column reads the same on a workstation without the symbol font the letters came from.
class TickMarkDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace charges
