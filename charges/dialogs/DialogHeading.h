#pragma once
#include <QString>

class QLabel;
class QWidget;

namespace charges {

// The large bold heading the charge-line dialogs show in place of a title.
QLabel* NewDialogHeading(QWidget* parent, const QString& text);

}  // namespace charges
