#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The plain message window "Message": the caller puts its text into txtMessage and runs the window
// modally; OK closes it. The text cannot be edited: whenever the text box or the picture gets the focus,
// the focus moves to OK.
class frmCustomMessage : public QDialog {
public:
    explicit frmCustomMessage(QWidget* parent = nullptr);

    QLabel* Image1;
    QPlainTextEdit* txtMessage;
    QPushButton* Command1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
