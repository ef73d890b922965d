#pragma once
#include <QStyledItemDelegate>

namespace patients {

// Paints a Patient List cell from the model's roles (text, colours, font, alignment) with one line of
// plain text: no focus rectangle, and none of the general text layout a cell of any kind would need,
// which costs more than the rest of a refresh.
class PatientListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace patients
