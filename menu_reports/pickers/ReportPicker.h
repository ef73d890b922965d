#pragma once
#include <QDate>
#include <QDialog>
#include <QString>
#include <array>

#include "menu_reports/ReportAnswers.h"
#include "session/core/FormInstance.h"

class QBoxLayout;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

// What the six report period pickers share: their date boxes, the two buttons of the control array
// cmdOption, the server's date read when they open, and the one way a caller shows them. A picker answers
// through the program-wide report answers (menu_reports::Answers()), never through the window.
class ReportPicker : public QDialog {
    Q_OBJECT
public:
    // cmdOption(0) takes the entry ("&View" or "OK"), cmdOption(1) leaves ("&Close" or "Cancel").
    std::array<QPushButton*, 2> cmdOption{};
    virtual void cmdOption_Click(int index) = 0;
    // At least as wide as the caption needs, once it is set.
    void WidenToTitle();

protected:
    ReportPicker(const QString& name, const QString& caption);

    QDateEdit* DateBox(const QString& name, const QString& format);
    QTimeEdit* TimeBox(const QString& name);
    // The two buttons, captions as given, added to the layout.
    void AddButtons(QBoxLayout& layout, const QString& take, const QString& leave);
    // Closes the window as its buttons do.
    void Leave(bool taken);
    // Empty the program-wide answers: the two dates, the two times, the shift.
    static void EmptyDates();
    static void EmptyTimes();
    static void EmptyShift();

    // The server's date, read now: a picker left open over midnight, or opened on a workstation whose last
    // reading is from yesterday, must offer today.
    static QDate ServerToday();

    // Runs the window of that class modally (the caption, when given, for this showing only), then
    // unloads it; the opening step runs before it shows and any error reaches the caller.
    template <class Picker>
    static void ShowModal(const QString& caption)
    {
        using Instance = session::FormInstance<Picker>;
        Picker& picker = Instance::Get();
        if (!caption.isEmpty())
            picker.setWindowTitle(caption);
        picker.WidenToTitle();
        try {
            picker.Form_Load();
        } catch (...) {
            Instance::Unload();
            throw;
        }
        ui::RunModal(picker);
        Instance::Unload();
    }
};

// The pickers of one date (a day, a month, a year): the label Label1 and the date box, OK and Cancel below.
class OneDatePicker : public ReportPicker {
    Q_OBJECT
public:
    QLabel* Label1 = nullptr;

protected:
    OneDatePicker(const QString& name, const QString& caption, const QString& label, const QString& box, const QString& format);
    QDateEdit* Box() const { return box_; }

private:
    QDateEdit* box_ = nullptr;
};

// The FROM/TO pickers: the frame fraFrom with the two dates (and, with times, a time box beside each) and
// the idle txtItemID, the frame FraButtons with "&View" and "&Close".
class PeriodPicker : public ReportPicker {
    Q_OBJECT
public:
    QGroupBox* fraFrom = nullptr;
    QDateEdit* dtpFrom = nullptr;
    QDateEdit* dtpTo = nullptr;
    QLineEdit* txtItemID = nullptr;  // no role
    QGroupBox* FraButtons = nullptr;

protected:
    PeriodPicker(const QString& name, const QString& caption, bool withTimes);
    // The opening: the four answers emptied, both dates at the server's today, also their latest day.
    void OpenPeriod();
    // A FROM date after the TO date: "Invalid dates." and true.
    bool RefusedPeriod();
    QTimeEdit* FromTime() const { return fromTime_; }
    QTimeEdit* ToTime() const { return toTime_; }

private:
    QTimeEdit* fromTime_ = nullptr;
    QTimeEdit* toTime_ = nullptr;
};

namespace menu_reports {

// A date as the report values hand it over, month/day/year whatever the workstation's locale.
QString MonthDayYear(const QDate& date);

// The first and the last day of the date's month, then of its year, as "mm/dd/yyyy".
std::pair<QString, QString> MonthPeriod(const QDate& date);
std::pair<QString, QString> YearPeriod(const QDate& date);

}  // namespace menu_reports
