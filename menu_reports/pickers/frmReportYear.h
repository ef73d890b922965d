#pragma once
#include "menu_reports/pickers/ReportPicker.h"

class QDateEdit;

// A year: OK hands "01/01/" and "12/31/" with the year. It never empties the values, so Cancel leaves
// what the caller left; callers empty them before showing it.
class frmReportYear : public OneDatePicker {
    Q_OBJECT
public:
    frmReportYear();

    static void Show();

    void Form_Load();
    void cmdOption_Click(int index) override;

    QDateEdit* dtpYear = Box();
};
