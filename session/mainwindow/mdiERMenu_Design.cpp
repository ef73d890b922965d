// The main window's menus, toolbar and timers, built from their tables; what they run is in
// mdiERMenu.cpp (loading, unloading, clicks and ticks).
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "platform/devices/AgentCharacter.h"
#include "session/alerts/MainAlerts.h"
#include "session/alerts/ctrToolBar01.h"
#include "session/mainwindow/MainWindowControls.h"
#include "session/mainwindow/MenuTree.h"
#include "session/mainwindow/ToolbarRows.h"
#include "session/mainwindow/mdiERMenu.h"

namespace session {

void mdiERMenu::BuildMenus()
{
    QHash<QString, bool> holdsItems;
    for (const MenuEntry& entry : MenuTree())
        holdsItems.insert(QString::fromLatin1(entry.parent), true);

    for (const MenuEntry& entry : MenuTree()) {
        const QString control = QString::fromLatin1(entry.control);
        const QString parentName = QString::fromLatin1(entry.parent);
        const QString caption = QString::fromUtf8(entry.caption);
        QMenu* parentMenu = parentName.isEmpty() ? nullptr : submenus_.value(parentName);
        QAction* action = nullptr;
        if (holdsItems.contains(control)) {
            QMenu* menu = parentMenu ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
            menu->setObjectName(control);
            submenus_.insert(control, menu);
            action = menu->menuAction();
        } else {
            action = parentMenu ? parentMenu->addAction(caption) : menuBar()->addAction(caption);
            connect(action, &QAction::triggered, this, [this, control] { Click(control); });
        }
        action->setObjectName(control);
        action->setVisible(entry.visible);
        action->setEnabled(entry.enabled);
        menus_.insert(control, action);
    }
}

void mdiERMenu::BuildToolbar()
{
    Toolbar1_ = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1_->setMovable(false);
    Toolbar1_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const ButtonDesign& design : ToolbarButtons()) {
        const QString key = QString::fromLatin1(design.key);
        const QString name = QStringLiteral("Toolbar1.") + key;
        QAction* button = Toolbar1_->addAction(style()->standardIcon(design.icon), QString::fromLatin1(design.caption));
        button->setObjectName(key);
        button->setToolTip(QString::fromLatin1(design.toolTip));
        connect(button, &QAction::triggered, this, [this, name] { Click(name); });
        buttons_.insert(key, button);
        if (design.items.empty())
            continue;
        auto* dropDown = new QMenu(this);
        for (const ButtonMenuItem& item : design.items) {
            const QString itemName = name + u'.' + QString::fromLatin1(item.key);
            QAction* entry = dropDown->addAction(QString::fromLatin1(item.caption));
            entry->setObjectName(itemName);
            connect(entry, &QAction::triggered, this, [this, itemName] { Click(itemName); });
        }
        button->setMenu(dropDown);
        if (auto* tool = qobject_cast<QToolButton*>(Toolbar1_->widgetForAction(button)))
            tool->setPopupMode(QToolButton::MenuButtonPopup);
    }
    Toolbar1_->addSeparator();
    ctrToolBar011_ = new ctrToolBar01(this);
    MainAlerts::Host host;
    host.window = this;
    host.timer = [this](const QString& name) { return Timer(name); };
    host.agent = Agent1_;
    host.toolbarControl = ctrToolBar011_;
    alerts_ = new MainAlerts(*Toolbar1_, host, this);
    // Shown by the panic poll while panic values wait; the progress bar by windows that load long lists.
    txtPanic_ = new QLineEdit(QStringLiteral("Panic Value Results"), Toolbar1_);
    txtPanic_->setObjectName(QStringLiteral("txtPanic"));
    txtPanic_->setReadOnly(true);
    txtPanic_->setMaximumWidth(180);
    {
        QPalette palette = txtPanic_->palette();
        palette.setColor(QPalette::Text, QColor(255, 0, 0));
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        txtPanic_->setPalette(palette);
    }
    txtPanic_->installEventFilter(this);
    txtPanicItem_ = Toolbar1_->addWidget(txtPanic_);
    txtPanicItem_->setVisible(false);
    alerts_->SetPanicTextItem(txtPanicItem_);
    ProgressBar1_ = new QProgressBar(Toolbar1_);
    ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1_->setMaximumWidth(220);
    ProgressBar1Item_ = Toolbar1_->addWidget(ProgressBar1_);
    ProgressBar1Item_->setVisible(false);
    // The toolbar control has a toolbar of its own, the last of the row, so that it keeps to the right
    // edge however wide the window is, and takes a row of its own when the window is too narrow for both.
    auto* rightEnd = addToolBar(QStringLiteral("ToolbarRightEnd"));
    rightEnd->setObjectName(QStringLiteral("ToolbarRightEnd"));
    rightEnd->setMovable(false);
    auto* spacer = new QWidget(rightEnd);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    rightEnd->addWidget(spacer);
    rightEnd->addWidget(ctrToolBar011_);
    new ToolbarRows(*this, *Toolbar1_, *rightEnd);
    connect(ctrToolBar011_, &ctrToolBar01::MainBlinkWanted, this,
            [this](bool on) { SetTimerOn(QStringLiteral("tmrButton"), on); });
    connect(ctrToolBar011_, &ctrToolBar01::CensusCountWanted, this, [this] { RunTimerNow(QStringLiteral("tmrTotalCurrent")); });
    connect(ctrToolBar011_, &ctrToolBar01::InstructionsPollWanted, this, [this](bool errorShown) {
        if (errorShown)
            alerts_->InstructionsFailureShown();
        RunTimerNow(QStringLiteral("tmrDCRInstructions"));
    });
}

void mdiERMenu::BuildTimers()
{
    for (const TimerDesign& design : Timers()) {
        const QString name = QString::fromLatin1(design.name);
        auto* timer = new QTimer(this);
        timer->setObjectName(name);
        timer->setInterval(design.interval);
        connect(timer, &QTimer::timeout, this, [this, name] { RunTick(name); });
        timers_.insert(name, timer);
    }
}

}  // namespace session
