#include "session/mainwindow/StbEr.h"

#include <QDateTime>
#include <QLocale>
#include <QTimerEvent>

namespace session {

namespace {

struct PanelDesign {
    const char* key;
    const char* text;  // the design text, also the tooltip where there is one
};

const PanelDesign kPanels[StbEr::PanelCount] = {
    {"ID", "USER'S INITIAL "},
    {"User", ""},
    {"Menu", ""},
    {"", "CAPS"},
    {"", "NUM"},
    {"", ""},  // workstation time
    {"", ""},  // workstation date
    {"servername", "Server Name"},
};

}  // namespace

StbEr::StbEr(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StbEr"));
    setSizeGripEnabled(false);
    hospital_ = new QLabel(this);
    hospital_->setObjectName(QStringLiteral("lblHospital"));
    addWidget(hospital_, 1);
    for (const PanelDesign& design : kPanels) {
        auto* panel = new QLabel(QString::fromLatin1(design.text), this);
        panel->setObjectName(QString::fromLatin1(design.key));
        panel->setToolTip(QString::fromLatin1(design.text));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setMargin(2);
        addPermanentWidget(panel);
        panels_.append(panel);
    }
    ShowClock();
    ShowLockKeys();
    clock_.start(1000, this);
}

QLabel* StbEr::Panel(const QString& key) const
{
    for (int i = 0; i < PanelCount; ++i)
        if (!key.isEmpty() && QString::fromLatin1(kPanels[i].key) == key)
            return panels_[i];
    return nullptr;
}

void StbEr::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == clock_.timerId()) {
        ShowClock();
        ShowLockKeys();
    }
    else
        QStatusBar::timerEvent(event);
}

void StbEr::ShowLockKeys()
{
    if (const std::optional<ui::LockKeyState> state = ui::QueryLockKeys())
        ShowLockKeys(*state);
}

void StbEr::ShowLockKeys(const ui::LockKeyState& state)
{
    Panel(4)->setEnabled(state.capsLock);
    Panel(5)->setEnabled(state.numLock);
}

void StbEr::ShowClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    Panel(6)->setText(locale.toString(now.time(), QLocale::ShortFormat));
    Panel(7)->setText(locale.toString(now.date(), QLocale::ShortFormat));
}

}  // namespace session
