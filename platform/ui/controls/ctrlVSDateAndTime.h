#pragma once
#include <QDate>
#include <QGroupBox>
#include <QTime>

class QDateEdit;
class QTimeEdit;

// The vital signs' date and time taken: a frame with a date picker and a time picker. The vital-signs tab
// bounds the date by the admission date and the server's date, and reads both when it saves a reading.
class ctrlVSDateAndTime : public QGroupBox {
public:
    explicit ctrlVSDateAndTime(QWidget* parent = nullptr);

    // Sets the lowest allowed date, then the highest, then the value, in this order.
    void dtpVSDate_Value(const QDate& lowest, const QDate& highest, const QDate& date);
    void dtpVSTime_Value(const QTime& time);
    QDate Get_dtpVSDate() const;
    QTime Get_dtpVSTime() const;

    QDateEdit* dtpVSDate;
    QTimeEdit* dtpVSTime;
};
