#pragma once
#include <array>

#include "menu_reports/pickers/ReportPicker.h"

class QDateEdit;
class QGroupBox;
class QRadioButton;

// A day and a nursing shift: "&View" hands the day as ReportDateFrom and the shift "1" to "3" as
// ReportShift; ReportDateTo stays empty. A View refused for want of a shift keeps the window open.
class frmReportRange : public ReportPicker {
    Q_OBJECT
public:
    frmReportRange();

    // Shows it modally; an empty caption keeps "Enter Report Date".
    static void Show(const QString& caption = QString());

    void Form_Load();
    void cmdOption_Click(int index) override;
    // Closed from the title bar: it empties what "&Close" empties, so a day left by a refused View is
    // never taken for a choice without a shift.
    void reject() override;

    QGroupBox* fraFrom = nullptr;
    QDateEdit* dtpDate = nullptr;
    QGroupBox* Frame1 = nullptr;  // "Shift"
    std::array<QRadioButton*, 3> Option1{};
};
