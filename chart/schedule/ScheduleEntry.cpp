#include "chart/schedule/ScheduleEntry.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>

#include "platform/ui/CodeFollowsName.h"
#include "platform/ui/MsgBox.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/settings/clsParameters.h"
#include "session/shared/database/ServerClockHelpers.h"

namespace chart {

modGlobals::VisitGuard ScheduleRequestGuard(const QString& idNum, const modGlobals::GuardWords& cleared)
{
    modGlobals::VisitGuard guard{idNum.trimmed(), {}};
    guard.Check(modGlobals::VisitState::Revoked, modGlobals::RevokedWords()).Check(modGlobals::VisitState::Cleared, cleared, QStringLiteral("OR"));
    return guard;
}

ScheduleRequest RequestFromEntry(const QDateTimeEdit& day, const QComboBox& startTime, const std::array<QLineEdit*, 2>& operation,
                                 const std::array<QLineEdit*, 8>& surgeons, const std::array<QLineEdit*, 2>& anesthesiologist,
                                 const QString& remarks)
{
    ScheduleRequest request;
    request.day = day.date();
    request.startTime = startTime.currentText();
    request.procedureCode = operation[0]->text();
    request.procedureName = operation[1]->text();
    request.surgeonCode = surgeons[0]->text();
    request.surgeonName = surgeons[1]->text();
    for (std::size_t i = 0; i < 3; ++i) {
        request.coSurgeons[i] = surgeons[2 + 2 * i]->text();
        request.coSurgeonNames[i] = surgeons[3 + 2 * i]->text();
    }
    request.anesthesiologistCode = anesthesiologist[0]->text();
    request.anesthesiologistName = anesthesiologist[1]->text();
    request.remarks = remarks;
    return request;
}

void ClearCodesWhenNamesEdited(const std::array<QLineEdit*, 2>& operation, const std::array<QLineEdit*, 8>& surgeons,
                               const std::array<QLineEdit*, 2>& anesthesiologist)
{
    ui::ClearCodeWhenNameEdited(operation[1], operation[0]);
    for (std::size_t pair = 0; pair < 4; ++pair)
        ui::ClearCodeWhenNameEdited(surgeons[2 * pair + 1], surgeons[2 * pair]);
    ui::ClearCodeWhenNameEdited(anesthesiologist[1], anesthesiologist[0]);
}

std::optional<QString> ScheduleRequestRefusalNow(const ScheduleRequest& request)
{
    if (std::optional<QString> refusal = ScheduleRequestRefusal(request, session::Switches().ORScheduleProcedureFreeTyping(), [] {
            modGlobals::RefreshServerDate();
            return session::App().session.ServerNow;
        }))
        return refusal;
    if (QString refused = modGlobals::SavedBoxesRefusal(session::Db(), ScheduleRequestBoxes(request)); !refused.isEmpty())
        return refused;
    return std::nullopt;
}

session::Signer ConfirmRequestingUser(const QString& question)
{
    return SignedInOrGivenUp(ui::Icon::Question, QStringLiteral("Confirmation"), question);
}

}  // namespace chart
