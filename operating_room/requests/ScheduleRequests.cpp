#include "operating_room/requests/ScheduleRequests.h"

#include <stdexcept>

#include "platform/db/Connection.h"
#include "session/shared/database/VisitGuard.h"

namespace operating_room {

namespace requests {

QStringList Headings()
{
    return {QStringLiteral(""), QStringLiteral("Patient name"), QStringLiteral("Procedure"), QStringLiteral("Surgeon"),
            QStringLiteral("Anesthesiologist"), QStringLiteral("Schedule Date/Time"), QStringLiteral("Adm. #"), QStringLiteral("Code"),
            QStringLiteral("Status  "), QStringLiteral(""), QStringLiteral("")};
}

QList<int> ColumnTwips() { return {1, 2500, 2500, 2500, 2500, 1850, 1000, 1000, 1000, 500, 0}; }

}  // namespace requests

std::optional<QColor> RequestRowColour(const QString& status)
{
    const QString shown = status.toUpper();
    if (shown == QLatin1String("REVOKED"))
        return QColor(255, 0, 0);
    if (shown == QLatin1String("CONFIRMED"))
        return QColor(0, 0, 192);
    return std::nullopt;
}

std::optional<QString> RevokeRefusal(const QString& status)
{
    const QString trimmed = status.trimmed();
    if (trimmed == QLatin1String("Revoked"))
        return QStringLiteral("Can't revoke this request. It is already REVOKED.");
    if (trimmed == QLatin1String("Confirmed"))
        return QStringLiteral("Can't revoke this request. It is already CONFIRMED.");
    return std::nullopt;
}

namespace {

// What the window checked of the request (neither confirmed nor revoked), read again inside the revocation.
modGlobals::VisitGuard ORRequestRevocationGuard(const QString& idNum, const QString& number)
{
    modGlobals::VisitGuard guard{idNum.trimmed(), {}};
    for (const auto& [state, status] : {std::pair{modGlobals::VisitState::ORRequestRevoked, QStringLiteral("Revoked")},
                                        std::pair{modGlobals::VisitState::ORRequestConfirmed, QStringLiteral("Confirmed")}})
        guard.Check(state, {ui::Icon::Warning, QStringLiteral("Notification"), *RevokeRefusal(status)}, number);
    return guard;
}

}  // namespace

QString RequestCounter(int row, int rows) { return QString::number(row) + QStringLiteral("  out of  ") + QString::number(rows); }

db::Recordset ScheduleRequests(db::Connection& conn, const QString& station)
{
    return conn.Call(QStringLiteral("SCHEDULE..sp_ListORSchedule_Request"), {station}).rows;
}

std::optional<QString> RevokeScheduleRequest(db::Connection& conn, const RequestRevocation& revocation)
{
    bool whole = false;
    const qlonglong number = revocation.number.trimmed().toLongLong(&whole);
    if (!whole)
        throw std::invalid_argument("The request's number \"" + revocation.number.toStdString() + "\" is not a number.");
    db::Transaction transaction(conn);
    // The status as it stands now, under the row's lock: the list may be old. A server that keeps its
    // requests elsewhere leaves the list's status, which the window has checked, as the one that counts.
    try {
        modGlobals::GuardVisit(conn, ORRequestRevocationGuard(revocation.idNum, QString::number(number)));
    } catch (const modGlobals::VisitRefused& refused) {
        return refused.Words().text;
    }
    conn.Call(QStringLiteral("SCHEDULE..sp_Revoke_ORSchedule_Request"), {revocation.idNum, revocation.code, revocation.user, number});
    transaction.Commit();
    return std::nullopt;
}

}  // namespace operating_room
