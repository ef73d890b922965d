#include "session/itemgrid/EntryWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/ui/MsgBox.h"

namespace itemgrid {

bool AskedToLeave(const QString& question)
{
    return ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), question) == ui::Button::Yes;
}

bool CloseAgreed(QCloseEvent& event, bool& leaving, const std::function<bool()>& confirm)
{
    if (!leaving && !confirm()) {
        event.ignore();
        return false;
    }
    leaving = false;
    event.accept();
    return true;
}

bool DroppedKey(const QKeyEvent& event)
{
    return event.text() == QLatin1String("'");
}

}  // namespace itemgrid
