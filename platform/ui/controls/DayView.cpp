#include "platform/ui/controls/DayView.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {

constexpr int kHeaderHeight = 28;
constexpr int kTimeColumn = 80;
constexpr int kColumnWidth = 150;
constexpr int kRowHeight = 24;

}  // namespace

DayView::DayView(QWidget* parent)
    : QWidget(parent), rooms_{QStringLiteral("Room1"), QStringLiteral("Room2")}, start_(QDate(2000, 1, 1), QTime(8, 0))
{
    setFont(QFont(QStringLiteral("Courier New"), 8));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void DayView::ClearRooms()
{
    rooms_.clear();
    Relayout();
}

void DayView::AddRoom(const QString& name)
{
    rooms_ << name;
    Relayout();
}

void DayView::SetStartTime(const QDateTime& start)
{
    start_ = start;
    update();
}

void DayView::SetDayLength(int hours)
{
    dayLength_ = qMax(0, hours);
    Relayout();
}

void DayView::SetScheduleIncrement(int minutes)
{
    // A step of no minutes would make the scale endless; such a setting keeps the step shown before.
    if (minutes > 0)
        increment_ = minutes;
    Relayout();
}

void DayView::ClearBookings(int /*options*/)
{
    bookings_.clear();
    current_ = -1;
    update();
}

void DayView::AddBooking(const QString& key, const QDate& day, const QString& room, const QDateTime& start, int lengthMinutes,
                         const QString& description, const QString& category, int /*options*/)
{
    bookings_.append(DayBooking{key, day, room, start, lengthMinutes, description, category});
    update();
}

std::optional<DayBooking> DayView::CurrentBooking() const
{
    if (current_ < 0 || current_ >= bookings_.size())
        return std::nullopt;
    return bookings_[current_];
}

void DayView::ChooseBooking(int index)
{
    if (index < 0 || index >= bookings_.size())
        return;
    current_ = index;
    update();
    Q_EMIT ItemEvent(index + 1);
}

void DayView::HandBack(int& eventNumber)
{
    eventNumber = 0;
    current_ = -1;
    update();
}

int DayView::Steps() const
{
    return dayLength_ * 60 / increment_;
}

int DayView::ColumnWidth() const
{
    if (rooms_.isEmpty())
        return kColumnWidth;
    return qMax(kColumnWidth, (width() - kTimeColumn) / int(rooms_.size()));
}

QSize DayView::sizeHint() const
{
    return {kTimeColumn + kColumnWidth * int(qMax<qsizetype>(1, rooms_.size())), kHeaderHeight + Steps() * kRowHeight};
}

void DayView::Relayout()
{
    setMinimumHeight(kHeaderHeight + Steps() * kRowHeight);
    setMinimumWidth(kTimeColumn + kColumnWidth * int(qMax<qsizetype>(1, rooms_.size())));
    updateGeometry();
    update();
}

QRect DayView::BookingRect(const DayBooking& booking) const
{
    const int column = int(rooms_.indexOf(booking.room));
    if (column < 0 || !booking.start.isValid())
        return {};
    const int minutes = start_.time().secsTo(booking.start.time()) / 60;
    const int top = kHeaderHeight + minutes * kRowHeight / increment_;
    const int height = qMax(kRowHeight / 2, booking.length * kRowHeight / increment_);
    const int left = kTimeColumn + column * ColumnWidth();
    return QRect(left + 3, top + 1, ColumnWidth() - 6, height - 2);
}

void DayView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const int columnWidth = ColumnWidth();
    const int bottom = kHeaderHeight + Steps() * kRowHeight;

    // The time scale: a line at each step, the time written at each whole hour and half hour.
    QFont timeFont(QStringLiteral("Arial"), 9);
    painter.setFont(timeFont);
    for (int step = 0; step <= Steps(); ++step) {
        const int y = kHeaderHeight + step * kRowHeight;
        const QTime time = start_.time().addSecs(step * increment_ * 60);
        const bool marked = time.minute() % 30 == 0;
        painter.setPen(marked ? QColor(150, 150, 150) : QColor(225, 225, 225));
        painter.drawLine(kTimeColumn, y, width(), y);
        if (marked && step < Steps()) {
            painter.setPen(palette().text().color());
            painter.drawText(QRect(2, y, kTimeColumn - 8, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                             time.toString(QStringLiteral("h:mm AP")));
        }
    }
    // The rooms, one column each, named in the header.
    painter.fillRect(QRect(0, 0, width(), kHeaderHeight), palette().button());
    QFont roomFont(QStringLiteral("Arial"), 10, QFont::Bold);
    painter.setFont(roomFont);
    for (int column = 0; column < rooms_.size(); ++column) {
        const int left = kTimeColumn + column * columnWidth;
        painter.setPen(QColor(150, 150, 150));
        painter.drawLine(left, 0, left, bottom);
        painter.setPen(palette().buttonText().color());
        painter.drawText(QRect(left, 0, columnWidth, kHeaderHeight), Qt::AlignCenter, rooms_[column]);
    }
    painter.setPen(QColor(150, 150, 150));
    painter.drawLine(0, kHeaderHeight, width(), kHeaderHeight);

    painter.setFont(font());
    for (int index = 0; index < bookings_.size(); ++index) {
        const DayBooking& booking = bookings_[index];
        const QRect box = BookingRect(booking);
        if (box.isEmpty())
            continue;
        painter.setPen(index == current_ ? QPen(QColor(0, 0, 128), 2) : QPen(QColor(70, 110, 160)));
        painter.setBrush(index == current_ ? QColor(255, 240, 190) : QColor(220, 232, 250));
        painter.drawRect(box);
        const QString text = booking.category.isEmpty() ? booking.description
                                                        : booking.description + QStringLiteral("\n[") + booking.category + QLatin1Char(']');
        painter.setPen(palette().text().color());
        painter.drawText(box.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    }
}

void DayView::mousePressEvent(QMouseEvent* event)
{
    // The last drawn booking lies on top, so it is the one clicked.
    for (int index = int(bookings_.size()) - 1; index >= 0; --index)
        if (BookingRect(bookings_[index]).contains(event->position().toPoint())) {
            ChooseBooking(index);
            return;
        }
    QWidget::mousePressEvent(event);
}

}  // namespace ui
