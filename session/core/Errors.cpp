#include "session/core/Errors.h"

#include "platform/db/DbError.h"
#include "platform/ui/MsgBox.h"
#include "session/core/ErrorCount.h"

namespace modGlobals {

QString ErrorDescription(const std::exception& error)
{
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&error))
        return dbError->Description();
    return QString::fromUtf8(error.what());
}

namespace {
int boxesShown = 0;
}

int ErrorBoxesShown()
{
    return boxesShown;
}

void ShowErrorMessage(const QString& description)
{
    ++boxesShown;
    ui::MsgBox(ui::Icon::Information, ui::Buttons::OkOnly, QStringLiteral("Notification"),
               description + QStringLiteral("\n\nPlease notify your IT department."));
}

void ShowErrorMessage()
{
    try {
        throw;
    } catch (const std::exception& error) {
        ShowErrorMessage(ErrorDescription(error));
    } catch (...) {
        ShowErrorMessage(QStringLiteral("Unexpected error."));
    }
}

}  // namespace modGlobals
