#include "nursing/shared/NursingTexts.h"

#include "platform/db/Dates.h"
#include "platform/ui/MsgBox.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

namespace nursing {

QString DateTimeText(const QDate& date, const QTime& time)
{
    return date.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(' ') + time.toString(QStringLiteral("hh:mm:ss AP"));
}

QString ListDateTime(const QString& stored)
{
    const QDateTime when = db::dates::Parse(stored);
    return when.isValid() ? DateTimeText(when.date(), when.time()) : stored;
}

QString Backquoted(QString text)
{
    return text.replace(QLatin1Char('\''), QLatin1Char('`'));
}

QString SignedUser(const QString& question, bool informationIcon)
{
    for (;;) {
        if (const QString user = ValidatedUser(); !user.isEmpty())
            return user;
        if (ui::MsgBox(informationIcon ? ui::Icon::Information : ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                       QStringLiteral("Unable to continue this transaction. \n") + question) != ui::Button::Yes)
            return {};
    }
}

QString ValidatedUser()
{
    return frmTransaction_UserValidation::Ask().EmployeeCode.trimmed();
}

void TellChangedElsewhere()
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
               QStringLiteral("This record was changed or removed at another workstation. Nothing was saved; the list now shows it as it "
                              "stands."));
}

}  // namespace nursing
