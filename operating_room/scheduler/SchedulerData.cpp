#include "operating_room/scheduler/SchedulerData.h"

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

}  // namespace operating_room::scheduler
