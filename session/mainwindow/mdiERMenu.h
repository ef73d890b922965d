#pragma once
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include "session/mainwindow/MenuRules.h"

class QAction;
class QLineEdit;
class QMdiArea;
class QMenu;
class QProgressBar;
class QToolBar;

namespace devices {
class AgentControl;
}

namespace session {

class StbEr;
class MainAlerts;
class ctrToolBar01;

// The main window: an MDI frame with the menu bar, the toolbar and the status bar. Its load handler
// is the whole start-up and its unload handler the whole shutdown; closing it ends the program.
class mdiERMenu : public QMainWindow, public MenuRuleTarget {
    Q_OBJECT
public:
    explicit mdiERMenu(QWidget* parent = nullptr);
    ~mdiERMenu() override;

    // The program's one main window while it exists.
    static mdiERMenu* Instance();

    // The start-up. Answers false when the program is to end; the unload handler has then run.
    // A component that cannot be made ends the program at once (ProgramEnd), without the unload.
    bool Form_Load();
    // The shutdown; runs once, also when start-up ends the program itself. Every error is ignored.
    void Form_Unload();

    // "Velmar Quorix - Emergency Room " and the program's version.
    static QString ProgramCaption();
    static QString ProgramVersion();  // major.minor.revision

    // Controls, by name.
    QAction* Menu(const QString& control) const;        // a menu item (a submenu's own entry too)
    QMenu* Submenu(const QString& control) const;       // a menu that holds items: mnuReports, mnuInquiry
    QAction* ToolButton(const QString& key) const;      // Toolbar1's button of that key
    QTimer* Timer(const QString& name) const;
    StbEr* Status() const { return StbEr_; }
    QMdiArea* MdiArea() const { return mdiArea_; }
    devices::AgentControl& Agent1() const { return *Agent1_; }
    QLineEdit* PanicText() const { return txtPanic_; }
    // The alerts of the main window (its alert timers' ticks and buttons) and the toolbar control.
    MainAlerts& Alerts() const { return *alerts_; }
    ctrToolBar01* ToolbarControl() const { return ctrToolBar011_; }
    QProgressBar* ProgressBar1() const { return ProgressBar1_; }
    // Their places on the toolbar: show or hide them through these (both start hidden).
    QAction* PanicTextItem() const { return txtPanicItem_; }
    QAction* ProgressBarItem() const { return ProgressBar1Item_; }

    // Runs what the control is wired to (MenuCommands.h); a menu item or button wired to nothing says so.
    void Click(const QString& control);

    // Steps of the load and unload handlers: the assistant character (false when it cannot be loaded),
    // the background picture of the MDI area (left plain when the file is missing), and closing every
    // window the program opened, last opened first.
    bool LoadAgentCharacter();
    void LoadMainBackground();
    void UnloadAllForms();

    // MenuRuleTarget.
    void SetMenuVisible(const QString& control, bool visible) override;
    void SetMenuEnabled(const QString& control, bool enabled) override;
    void SetMenuCaption(const QString& control, const QString& caption) override;
    void SetButtonCaption(const QString& key, const QString& caption, bool alsoToolTip) override;
    void SetTimerOn(const QString& timer, bool on) override;
    void RunTimerNow(const QString& timer) override;
    void SetToolbarControl(const QString& member, bool value) override;
    void RunToolbarControl(const QString& member) override;

    // The one-second step after start-up: splash, then the Patient List and the first timers.
    void Timer1_Timer();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The menus, toolbar and timers, from their tables (mdiERMenu_Design.cpp).
    void BuildMenus();
    void BuildToolbar();
    void BuildTimers();
    void RunTick(const QString& timer);
    void FillStatusBar();
    QString ServerText() const;
    QString ProgramFile(const QString& name) const;

    QMdiArea* mdiArea_ = nullptr;
    StbEr* StbEr_ = nullptr;
    QToolBar* Toolbar1_ = nullptr;
    QLineEdit* txtPanic_ = nullptr;
    MainAlerts* alerts_ = nullptr;
    ctrToolBar01* ctrToolBar011_ = nullptr;
    QProgressBar* ProgressBar1_ = nullptr;
    QAction* txtPanicItem_ = nullptr;
    QAction* ProgressBar1Item_ = nullptr;
    devices::AgentControl* Agent1_ = nullptr;
    QHash<QString, QAction*> menus_;
    QHash<QString, QMenu*> submenus_;
    QHash<QString, QAction*> buttons_;
    QHash<QString, QTimer*> timers_;
    // Every window of the program in the order it was opened, for closing them last opened first.
    QList<QPointer<QWidget>> opened_;
    bool unloaded_ = false;
};

}  // namespace session
