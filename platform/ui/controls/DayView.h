#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace ui {

// One booking of the day: a room from its start for a length in minutes.
struct DayBooking {
    QString key;
    QDate day;
    QString room;
    QDateTime start;
    int length = 0;
    QString description;
    QString category;
};

// A read-only day view of rooms: one column per room, a time scale down the side that starts at a time of
// day, spans a number of hours in steps of some minutes, and each booking drawn as a block in its room from
// its start for its length. Nothing can be added, edited, moved or dragged; a click on a booking makes it the
// current one and raises ItemEvent, which the owner may hand back to drop the choice.
class DayView : public QWidget {
    Q_OBJECT
public:
    explicit DayView(QWidget* parent = nullptr);

    void ClearRooms();
    void AddRoom(const QString& name);
    QStringList Rooms() const { return rooms_; }

    // Where the scale starts (its time of day counts), how many hours it spans, the minutes of one step.
    void SetStartTime(const QDateTime& start);
    QDateTime StartTime() const { return start_; }
    void SetDayLength(int hours);
    int DayLength() const { return dayLength_; }
    void SetScheduleIncrement(int minutes);
    int ScheduleIncrement() const { return increment_; }

    void ClearBookings(int options = 0);
    void AddBooking(const QString& key, const QDate& day, const QString& room, const QDateTime& start, int lengthMinutes,
                    const QString& description, const QString& category, int options = 0);
    const QList<DayBooking>& Bookings() const { return bookings_; }

    // The booking chosen last; none before a choice, after a hand-back and after the bookings are emptied.
    std::optional<DayBooking> CurrentBooking() const;
    // Chooses the booking at that index (as a click on it does) and raises ItemEvent with its number.
    void ChooseBooking(int index);
    // The owner gives the event back: the choice is dropped and the number set to 0.
    void HandBack(int& eventNumber);

    QSize sizeHint() const override;

Q_SIGNALS:
    void ItemEvent(int number);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int Steps() const;
    int ColumnWidth() const;
    QRect BookingRect(const DayBooking& booking) const;
    void Relayout();

    QStringList rooms_;
    QDateTime start_;
    int dayLength_ = 12;
    int increment_ = 6;
    QList<DayBooking> bookings_;
    int current_ = -1;
};

}  // namespace ui
