#pragma once
#include "menu_reports/pickers/ReportPicker.h"

class QDateEdit;

// One date shown as a day, a month or a year by the mode; OK hands the whole date, day included, as both
// ReportDateFrom and ReportDateTo. The mode belongs to the window object, not to the loaded window: it
// keeps what the last caller set across showings (0 before any caller sets one).
class frmReportDate : public OneDatePicker {
    Q_OBJECT
public:
    frmReportDate();

    // 1 "MM/yyyy", 2 "yyyy", 0 and any other value "MM/dd/yyyy".
    static void SetMode(int mode);
    static int Mode();
    static void Show();

    void Form_Load();
    void cmdOption_Click(int index) override;

    QDateEdit* dtpDate = Box();
};
