#pragma once
#include <QBasicTimer>
#include <QLabel>
#include <QList>
#include <QStatusBar>

#include "platform/ui/LockKeys.h"

// The main window's status bar: eight panels, 1-based as the system counts them. Panels 4 to 7 keep
// themselves (lock keys, the workstation's time and date); start-up fills 2, 3, 7's tooltip and 8.
namespace session {

class StbEr : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int PanelCount = 8;

    explicit StbEr(QWidget* parent = nullptr);

    QLabel* Panel(int index) const { return panels_.value(index - 1); }
    // The panel of that key ("ID", "User", "Menu", "servername"); nullptr for none.
    QLabel* Panel(const QString& key) const;
    // The hospital's name, at the bar's left.
    void SetHospitalName(const QString& name) { hospital_->setText(name); }
    // Panels 4 and 5 read "CAPS" and "NUM", greyed while their lock is off. The state is asked of the
    // windowing system after each key and every second; a platform that cannot tell leaves them as they are.
    void ShowLockKeys();
    void ShowLockKeys(const ui::LockKeyState& state);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void ShowClock();

    QLabel* hospital_ = nullptr;
    QList<QLabel*> panels_;
    QBasicTimer clock_;
};

}  // namespace session
