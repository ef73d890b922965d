#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace session {

// "IMPORTANT MESSAGE": whether to send the requests entered but not sent yet. "YES" answers True and
// "NO" False in SendUnsentRequests; closing the window any other way (its close box, Esc) answers
// "not now", False, never an earlier answer. A caller may turn it into a one-button notice by hiding
// the first button, captioning the second and putting its own text into lblMessage.
class frmMessageAlert : public QDialog {
    Q_OBJECT
public:
    explicit frmMessageAlert(QWidget* parent = nullptr);

    void cmdOption_Click(int index);
    void reject() override;

    QLabel* Image1 = nullptr;
    QLabel* lblMessage = nullptr;
    QPushButton* cmdOption[2] = {};
};

}  // namespace session
