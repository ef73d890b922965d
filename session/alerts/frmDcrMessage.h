#pragma once
#include <QDialog>

class QLabel;

namespace session {

// The reminder that patients are due for discharge; it has no commands and is closed by its close box.
class frmDcrMessage : public QDialog {
    Q_OBJECT
public:
    explicit frmDcrMessage(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* lblMessage = nullptr;
};

}  // namespace session
