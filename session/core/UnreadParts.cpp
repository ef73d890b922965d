#include "session/core/UnreadParts.h"

#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"

namespace session {

bool UnreadParts::Read(const QString& part, const std::function<void()>& read)
{
    // Marked before the read, so that a read cut short half-way leaves the part unread.
    MarkUnread(part);
    if (!modGlobals::Trap(read))
        return false;
    MarkRead(part);
    return true;
}

void UnreadParts::MarkUnread(const QString& part)
{
    if (!parts_.contains(part))
        parts_.append(part);
}

void UnreadParts::MarkRead(const QString& part)
{
    parts_.removeAll(part);
}

QString UnreadParts::LeftAsStored() const
{
    if (parts_.isEmpty())
        return QString();
    return QStringLiteral("\n\nCould not be read when the record was opened, so left as stored: ") +
           parts_.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString UnreadParts::Refusal() const
{
    return QStringLiteral("Nothing was saved. Could not be read when the record was opened: ") +
           parts_.join(QStringLiteral(", ")) +
           QStringLiteral(".\n\nSaving now would write over what is stored for it. Close the window and open the record again.");
}

void UnreadParts::ShowRefusal() const
{
    ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"), Refusal());
}

bool UnreadParts::RefusesToPrint() const
{
    if (!Any())
        return false;
    ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"),
               QStringLiteral("Nothing was printed. Could not be read when the record was opened: ") + parts_.join(QStringLiteral(", ")) +
                   QStringLiteral(".\n\nThe print would show it empty. Close the window and open the record again."));
    return true;
}

bool UnreadParts::Refuses() const
{
    if (!Any())
        return false;
    ShowRefusal();
    return true;
}

bool UnreadParts::Refuses(const QStringList& parts) const
{
    for (const QString& part : parts)
        if (IsUnread(part)) {
            ShowRefusal();
            return true;
        }
    return false;
}

}  // namespace session
