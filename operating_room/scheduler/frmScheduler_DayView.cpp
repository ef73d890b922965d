// The day view of the OR schedule request entry: the rooms and the day's settings, the bookings of the day
// the month calendar holds, and the chosen booking's details.
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "operating_room/scheduler/SchedulerData.h"
#include "operating_room/scheduler/frmScheduler.h"
#include "platform/db/Dates.h"
#include "platform/ui/controls/DayView.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"

namespace operating_room {

void frmScheduler::LoadORRoomsAndDaySettings()
{
    // A failed read leaves the view as the steps before it left it.
    modGlobals::Trap([this] {
        const QStringList rooms = scheduler::ListORRooms(session::Db());
        Schedule1->ClearRooms();
        for (const QString& room : rooms)
            Schedule1->AddRoom(room);
        if (const std::optional<scheduler::DaySettings> settings = scheduler::ReadDaySettings(session::Db())) {
            Schedule1->SetStartTime(settings->startTime);
            Schedule1->SetDayLength(settings->dayLength);
            Schedule1->SetScheduleIncrement(settings->scheduleIncrement);
        }
    });
}

void frmScheduler::LoadDaySchedule()
{
    modGlobals::Trap([this] {
        Schedule1->ClearBookings(0);
        for (const scheduler::BookingRow& booking : scheduler::ReadDaySchedule(session::Db(), MonthView1->selectedDate()))
            Schedule1->AddBooking(QString(), MonthView1->selectedDate(), booking.roomName, booking.startTime, booking.length,
                                  booking.description, booking.categoryName, 0);
    });
}

void frmScheduler::Schedule1_ItemEvent(int number)
{
    const std::optional<ui::DayBooking> booking = Schedule1->CurrentBooking();
    if (!booking || booking->description.isEmpty()) {
        // Nothing to show for a booking without details: the view keeps the event.
        Schedule1->HandBack(number);
        return;
    }
    txtScheduleRoom2->setText(booking->room);
    txtDuration[5]->setText(db::dates::GeneralDateText(QDateTime(booking->day, QTime(0, 0))));
    txtDuration[2]->setText(db::dates::GeneralDateText(booking->start));
    txtDuration[3]->setText(QString::number(booking->length));
    txtDetails->setPlainText(booking->description);
    pictSchedule->show();
}

}  // namespace operating_room
