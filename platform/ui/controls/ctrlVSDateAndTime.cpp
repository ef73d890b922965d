#include "platform/ui/controls/ctrlVSDateAndTime.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QTimeEdit>

ctrlVSDateAndTime::ctrlVSDateAndTime(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("ctrlVSDateAndTime"));
    // The doubled ampersand shows as one.
    setTitle(QStringLiteral("Vital Signs Date && Time Taken:"));

    dtpVSDate = new QDateEdit(this);
    dtpVSDate->setObjectName(QStringLiteral("dtpVSDate"));
    dtpVSDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpVSDate->setCalendarPopup(true);

    dtpVSTime = new QTimeEdit(this);
    dtpVSTime->setObjectName(QStringLiteral("dtpVSTime"));
    dtpVSTime->setDisplayFormat(QStringLiteral("hh:mm AP"));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(dtpVSDate);
    layout->addWidget(dtpVSTime);
}

void ctrlVSDateAndTime::dtpVSDate_Value(const QDate& lowest, const QDate& highest, const QDate& date)
{
    dtpVSDate->setMinimumDate(lowest);
    dtpVSDate->setMaximumDate(highest);
    dtpVSDate->setDate(date);
}

void ctrlVSDateAndTime::dtpVSTime_Value(const QTime& time)
{
    dtpVSTime->setTime(time);
}

QDate ctrlVSDateAndTime::Get_dtpVSDate() const
{
    return dtpVSDate->date();
}

QTime ctrlVSDateAndTime::Get_dtpVSTime() const
{
    return dtpVSTime->time();
}
