#include "session/mainwindow/mdiERMenu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QMenu>

#include "components/login/CurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/devices/AgentCharacter.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "session/alerts/AlertTimers.h"
#include "session/alerts/MainAlerts.h"
#include "session/alerts/ctrToolBar01.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/mainwindow/FrontWindowLetters.h"
#include "session/mainwindow/MainWindowControls.h"
#include "session/shared/MdiHost.h"
#include "session/shared/MenuCommands.h"
#include "session/mainwindow/MenuTree.h"
#include "session/mainwindow/StartUp.h"
#include "session/mainwindow/StbEr.h"
#include "session/mainwindow/ToolbarCommands.h"
#include "session/mainwindow/frmSplash.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/settings/HospitalSettings.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/shared/database/StationLog.h"
#include "session/settings/clsParameters.h"

namespace session {

namespace {

mdiERMenu* g_instance = nullptr;

const QString kCharacter = QStringLiteral("merlin");

Quorix_User::clsCurrentuser& CurrentUser()
{
    return *App().session.CurrentUser;
}

// A window whose opening counts for the walk that closes every window at shutdown.
bool IsProgramWindow(QWidget* widget)
{
    if (qobject_cast<QMdiSubWindow*>(widget))
        return true;
    if (!widget->isWindow())
        return false;
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Tool && type != Qt::Desktop;
}

}  // namespace

mdiERMenu::mdiERMenu(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mdiERMenu"));
    setWindowTitle(ProgramCaption());
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(mdiArea_);
    SetMdiArea(mdiArea_);
    StbEr_ = new StbEr(this);
    setStatusBar(StbEr_);
    Agent1_ = new devices::AgentControl(this);
    connect(Agent1_, &devices::AgentControl::Click, this, [this](const QString& character) {
        if (character.compare(kCharacter, Qt::CaseInsensitive) == 0)
            Click(QStringLiteral("mnuListDischargeNotice"));
    });
    BuildMenus();
    BuildToolbar();
    BuildTimers();
    new FrontWindowLetters(*menuBar(), *mdiArea_, this);
    resize(1100, 720);
    qApp->installEventFilter(this);
    g_instance = this;
}

mdiERMenu::~mdiERMenu()
{
    qApp->removeEventFilter(this);
    if (g_instance == this)
        g_instance = nullptr;
}

mdiERMenu* mdiERMenu::Instance()
{
    return g_instance;
}

QString mdiERMenu::ProgramVersion()
{
    return QStringLiteral(ER_VERSION);
}

QString mdiERMenu::ProgramCaption()
{
    return QStringLiteral("Velmar Quorix - Emergency Room ") + ProgramVersion();
}

void mdiERMenu::RunTick(const QString& timer)
{
    if (timer == QLatin1String("Timer1"))
        Timer1_Timer();
    else if (Command tick = WiredCommand(timer))
        tick();
    else if (const AlertTimer* design = FindAlertTimer(TimerOwner::MainWindow, timer.toLatin1().constData()))
        alerts_->Tick(design->action);
}

QAction* mdiERMenu::Menu(const QString& control) const
{
    return menus_.value(control);
}

QMenu* mdiERMenu::Submenu(const QString& control) const
{
    return submenus_.value(control);
}

QAction* mdiERMenu::ToolButton(const QString& key) const
{
    return buttons_.value(key);
}

QTimer* mdiERMenu::Timer(const QString& name) const
{
    return timers_.value(name);
}

void mdiERMenu::Click(const QString& control)
{
    if (control.startsWith(QLatin1String("Toolbar1.")) && RunToolbarCommand(*this, control))
        return;
    // The notice list opens inside the alerts' own step: the announcements stop first, a check follows.
    if (control == QLatin1String("mnuListDischargeNotice")) {
        alerts_->mnuListDischargeNotice_Click();
        return;
    }
    if (Command command = WiredCommand(control)) {
        command();
        return;
    }
    // The frame's own commands: both Exit items close the main window at once, without a question.
    if (control == QLatin1String("mnuExit") || control == QLatin1String("mnuExitNa")) {
        close();
        return;
    }
    // The panic text opens what the panic button opens.
    if (control == QLatin1String("txtPanic")) {
        alerts_->cmdPanicLab_Click();
        return;
    }
    QString caption = control;
    if (const QAction* item = Menu(control))
        caption = item->text();
    else if (const QAction* button = control.startsWith(QLatin1String("Toolbar1.")) ? ToolButton(control.mid(9)) : nullptr)
        caption = button->text();
    for (const AlertButtonDesign& button : AlertButtons())
        if (control == QLatin1String(button.name))
            caption = QString::fromLatin1(button.window);
    caption.remove(u'&');
    ui::NotAvailableYet(caption);
}

bool mdiERMenu::Form_Load()
{
    // The one-copy check of the workstation comes first, before this window exists (app/main.cpp).
    ProgramState& app = App();

    app.frame.MainWindowReady = false;
    setWindowTitle(ProgramCaption());

    // Log-in: the login component shows its own window; no connection ends the program silently.
    app.session.CurrentUser = CreateComponentOrEnd<Quorix_User::clsCurrentuser>(
        QString::fromLatin1(Quorix_User::clsCurrentuser::ProgId));
    Quorix_User::clsCurrentuser& user = CurrentUser();
    if (!LogIn(user, this)) {
        Form_Unload();
        return false;
    }
    BeginSession(app.session.CurrentUser);

    // The Patient List shows the Result button and enables its menu once a patient is picked.
    ToolButton(QStringLiteral("Result"))->setVisible(false);
    SetMenuEnabled(QStringLiteral("mnuResult"), false);

    LoadHospitalSettings();
    LoadDischargeOrderSettings();

    if (!session::Switches().DisableERDcrNotice() && !LoadAgentCharacter()) {
        ui::MsgBox(ui::Icon::Critical, ui::Buttons::OkOnly, QStringLiteral("Warning"),
                   QStringLiteral("There's something wrong with Microsoft Agent Merlin.\n\n"
                                  "Please make sure he's not missing."));
        Form_Unload();
        return false;
    }
    LoadMainBackground();
    app.frame.HelpFile = ProgramFile(QStringLiteral("ER.Hlp"));

    app.frame.UserRightGranted = true;
    app.frame.MainWindowReady = true;
    app.session.StationCode = QStringLiteral("ER");
    app.session.StationName = QStringLiteral("Emergency Room");

    modGlobals::WriteStationLog(user.EmployeeCode(), QStringLiteral("Log In: Version: ") + ProgramVersion(),
                                user.EmployeeCode(), app.session.StationCode);
    // Recordsets are always read whole on the client, so only the time-out needs setting.
    user.SQLConnection().SetCommandTimeout(120);
    modGlobals::RefreshServerDate();
    FillStatusBar();

    ApplyMenuRules(MenuStage::BeforeComponents, app.site.SiteCode, *this);

    CreateFamilyComponents([&] {
        if (session::Switches().ShowCF4())
            app.components.CF4Entry = &user.QUORIXClasses.clsCF4();
    });
    ApplyMenuRules(MenuStage::AfterComponents, app.site.SiteCode, *this);
    SetUpCodeSearch();
    ConnectFamilyComponents([&user] { return user.ConnectionString(); });
    user.QUORIXClasses.UseClasses = true;
    user.QUORIXClasses.initwithdb();

    GetAffiliatedOnly(true);
    ApplyMenuRules(MenuStage::AfterAffiliated, app.site.SiteCode, *this);
    SetTimerOn(QStringLiteral("Timer1"), true);
    ApplyMenuRules(MenuStage::AfterTimer1, app.site.SiteCode, *this);
    return true;
}

void mdiERMenu::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    for (QTimer* timer : std::as_const(timers_))
        timer->stop();
    for (QTimer* timer : ctrToolBar011_->findChildren<QTimer*>())
        timer->stop();

    ProgramState& app = App();
    if (app.frame.MainWindowReady)
        TerminateWardTasks();
    ReleaseFamilyComponents([&app] {
        // The login component owns the session's connection: nothing may use it once it is gone.
        if (app.session.CurrentUser && app.session.CurrentUser->Connected() &&
            app.session.connection == &app.session.CurrentUser->SQLConnection())
            app.session.connection = nullptr;
        app.session.CurrentUser.reset();
    });
    ReleaseHistopathRequestForm();
    // The CF4 entry lives in the login component, released above: whatever the switch says by now (a
    // window's load may have reloaded it), nothing may reach the entry any more.
    app.components.CF4Entry = nullptr;
    try {
        Agent1_->Unload(kCharacter);
    } catch (...) {
    }
    UnloadAllForms();
}

bool mdiERMenu::LoadAgentCharacter()
{
    try {
        if (!Agent1_->Load(kCharacter, ProgramFile(QStringLiteral("merlin.acs"))))
            return false;
        Agent1_->Character(kCharacter)->SetAnchor(this);
        return true;
    } catch (...) {
        return false;
    }
}

void mdiERMenu::LoadMainBackground()
{
    const QPixmap picture(ProgramFile(QStringLiteral("Main Menu1.jpg")));
    if (!picture.isNull())
        mdiArea_->setBackground(QBrush(picture));
}

void mdiERMenu::UnloadAllForms()
{
    const QList<QPointer<QWidget>> windows = opened_;
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (!*it || it->data() == this)
            continue;
        try {
            (*it)->close();
        } catch (...) {
        }
    }
}

QString mdiERMenu::ServerText() const
{
    const QString server = CurrentUser().ServerName();
    if (!session::Switches().HideServerIP())
        return server;
    if (server == session::Switches().LiveServer())
        return QStringLiteral("LIVE SERVER");
    if (server == session::Switches().TestServer())
        return QStringLiteral("TEST SERVER");
    return QStringLiteral("UNKNOWN SERVER");
}

void mdiERMenu::FillStatusBar()
{
    const ProgramState& app = App();
    StbEr_->Panel(2)->setText(CurrentUser().Initial());
    StbEr_->Panel(3)->setText(CurrentUser().EmployeeName());
    StbEr_->Panel(7)->setToolTip(QLocale().toString(app.session.ServerNow.date(), QLocale::LongFormat));
    StbEr_->Panel(8)->setText(QStringLiteral("Server Name") + QStringLiteral(" : ") + ServerText());
    StbEr_->SetHospitalName(app.site.HospitalName);
}

QString mdiERMenu::ProgramFile(const QString& name) const
{
    return QDir(session::ProgramFolder()).filePath(name);
}

void mdiERMenu::SetMenuVisible(const QString& control, bool visible)
{
    if (QAction* item = Menu(control))
        item->setVisible(visible);
}

void mdiERMenu::SetMenuEnabled(const QString& control, bool enabled)
{
    if (QAction* item = Menu(control))
        item->setEnabled(enabled);
}

void mdiERMenu::SetMenuCaption(const QString& control, const QString& caption)
{
    if (QAction* item = Menu(control))
        item->setText(caption);
}

void mdiERMenu::SetButtonCaption(const QString& key, const QString& caption, bool alsoToolTip)
{
    if (QAction* button = ToolButton(key)) {
        button->setText(caption);
        if (alsoToolTip)
            button->setToolTip(caption);
    }
}

void mdiERMenu::SetTimerOn(const QString& timer, bool on)
{
    SwitchTimer(Timer(timer), on);
}

void mdiERMenu::RunTimerNow(const QString& timer)
{
    RunTick(timer);
}

void mdiERMenu::SetToolbarControl(const QString& member, bool value)
{
    if (SwitchSetter set = WiredSetter(member))
        set(value);
    else if (member == QLatin1String("lblCS_Visibility"))
        ctrToolBar011_->lblCS_Visibility(value);
    else if (member == QLatin1String("cmdDcrInstructions_Visibility"))
        ctrToolBar011_->cmdDcrInstructions_Visibility(value);
    else if (member == QLatin1String("ForLabRelease_Timer_Enable"))
        ctrToolBar011_->ForLabRelease_Timer_Enable(value);
}

void mdiERMenu::RunToolbarControl(const QString& member)
{
    if (Command run = WiredCommand(member))
        run();
    else if (member == QLatin1String("tmrCheck_OPDCom_Timer"))
        ctrToolBar011_->tmrCheck_OPDCom_Timer();
}

void mdiERMenu::Timer1_Timer()
{
    SetTimerOn(QStringLiteral("Timer1"), false);
    // The splash stays its second over the opening list: the list need not wait for it to go.
    auto* splash = new frmSplash(this);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    // Shown without RunModal: Esc is kept from closing it as every other dialog's is.
    ui::GuardEscape(*splash);
    splash->show();
    if (Command patientList = WiredCommand(QStringLiteral("mnuPatientList")))
        patientList();
    if (!session::Switches().DisableERDcrNotice())
        SetTimerOn(QStringLiteral("tmrNotice"), session::SiteSettings().IsShowERDischargeNotice);
    if (session::Switches().ERShowTotalCurrent()) {
        SetTimerOn(QStringLiteral("tmrTotalCurrent"), true);
        RunTimerNow(QStringLiteral("tmrTotalCurrent"));
    }
}

void mdiERMenu::closeEvent(QCloseEvent* event)
{
    // A window whose close asks is asked first, while everything it may need is still there: a No keeps the
    // program running with the window as it was.
    if (!unloaded_) {
        QList<QWidget*> windows;
        for (auto it = opened_.crbegin(); it != opened_.crend(); ++it)
            if (QWidget* window = it->data(); window && window != this) {
                auto* frame = qobject_cast<QMdiSubWindow*>(window);
                windows.append(frame ? frame->widget() : window);
            }
        if (!ui::ExitAgreed(windows)) {
            event->ignore();
            return;
        }
    }
    Form_Unload();
    event->accept();
}

bool mdiERMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget != this && IsProgramWindow(widget) && !opened_.contains(widget)) {
            opened_.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
            opened_.append(widget);
        }
    } else if (watched == txtPanic_ && event->type() == QEvent::MouseButtonRelease) {
        Click(QStringLiteral("txtPanic"));
    } else if (event->type() == QEvent::KeyRelease) {
        StbEr_->ShowLockKeys();
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace session
