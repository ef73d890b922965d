#include "operating_room/scheduler/SchedulerData.h"

#include "chart/schedule/ScheduleRules.h"
#include "operating_room/requests/ScheduleRequests.h"
#include "platform/db/Connection.h"

namespace operating_room::scheduler {

QStringList ListORRooms(db::Connection& conn)
{
    QStringList rooms;
    for (db::Recordset rs = conn.Call(QStringLiteral("SCHEDULE..sp_List_ORRooms")).rows; !rs.Eof(); rs.MoveNext())
        rooms << rs.Text(QStringLiteral("Room Name"));
    return rooms;
}

std::optional<DaySettings> ReadDaySettings(db::Connection& conn)
{
    const db::Recordset rs = conn.Open(QStringLiteral("Select StartTime,DayLength,ScheduleIncrement from SCHEDULE..tbORApplication"));
    if (rs.Eof())
        return std::nullopt;
    return DaySettings{rs.Date(QStringLiteral("StartTime")), rs.Int(QStringLiteral("DayLength")), rs.Int(QStringLiteral("ScheduleIncrement"))};
}

QList<BookingRow> ReadDaySchedule(db::Connection& conn, const QDate& day)
{
    QList<BookingRow> bookings;
    db::Recordset rs = conn.Call(QStringLiteral("SCHEDULE..sp_Get_ORSCHEDULE"), {day.toString(QStringLiteral("MM/dd/yyyy "))}).rows;
    for (; !rs.Eof(); rs.MoveNext())
        bookings.append({rs.Text(QStringLiteral("RoomName")), rs.Date(QStringLiteral("StartTime")), rs.Int(QStringLiteral("Length")),
                         rs.Text(QStringLiteral("Description")), rs.Text(QStringLiteral("CategoryName"))});
    return bookings;
}

QList<BookingRow> WaitingRequests(db::Connection& conn, const QString& station, const QDate& day)
{
    QList<BookingRow> waiting;
    for (db::Recordset rs = ScheduleRequests(conn, station); !rs.Eof(); rs.MoveNext()) {
        if (rs.Text(QStringLiteral("Status")).trimmed() != QLatin1String("Pending"))
            continue;
        const QString when = rs.Text(QStringLiteral("Schedule Date/Time")).trimmed();
        if (QDate::fromString(when.left(10), QStringLiteral("MM/dd/yyyy")) != day)
            continue;
        const std::optional<QDateTime> start = chart::ScheduledMoment(day, when.mid(10).trimmed());
        if (!start)
            continue;
        waiting.append({QString(), *start, 60,
                        rs.Text(QStringLiteral("Procedure")) + QStringLiteral(" - ") + rs.Text(QStringLiteral("Patient name")) +
                            QStringLiteral(" (Dr. ") + rs.Text(QStringLiteral("Surgeon")) +
                            QStringLiteral(")\nRequested; waiting for the operating room to book it."),
                        QStringLiteral("Requested")});
    }
    return waiting;
}

}  // namespace operating_room::scheduler
