#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <optional>

namespace db {
class Connection;
}

// What the OR schedule request entry reads for its day view, values bound; a database error reaches the
// caller.
namespace operating_room::scheduler {

// The operating rooms open for booking, in the server's order.
QStringList ListORRooms(db::Connection& conn);

// The operating room's day: where the scale starts, its hours and the minutes of a step.
struct DaySettings {
    QDateTime startTime;
    int dayLength = 0;
    int scheduleIncrement = 0;
};
// The settings row; nullopt when the operating room keeps none.
std::optional<DaySettings> ReadDaySettings(db::Connection& conn);

// One booking of a day, each text "" for a Null.
struct BookingRow {
    QString roomName;
    QDateTime startTime;
    int length = 0;
    QString description;
    QString categoryName;
};
// The bookings of the day; the day goes as "MM/dd/yyyy " with its trailing blank, as the server takes it.
QList<BookingRow> ReadDaySchedule(db::Connection& conn, const QDate& day);

}  // namespace operating_room::scheduler
