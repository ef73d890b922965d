#pragma once
#include <QBasicTimer>
#include <QDialog>

// The splash window shown once start-up is over: the program's picture and a line, gone after a second.
namespace session {

class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void Form_Load();
    void Timer1_Timer();

    QBasicTimer Timer1;
};

}  // namespace session
