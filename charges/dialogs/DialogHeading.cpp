#include "charges/dialogs/DialogHeading.h"

#include <QLabel>

namespace charges {

QLabel* NewDialogHeading(QWidget* parent, const QString& text)
{
    auto* heading = new QLabel(text, parent);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    heading->setFont(font);
    return heading;
}

}  // namespace charges
