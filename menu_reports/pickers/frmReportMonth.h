#pragma once
#include "menu_reports/pickers/ReportPicker.h"

class QDateEdit;

// A month: OK hands its first and last day as "mm/dd/yyyy". It never empties the values, so Cancel leaves
// what the caller left; callers empty them before showing it.
class frmReportMonth : public OneDatePicker {
    Q_OBJECT
public:
    frmReportMonth();

    static void Show();

    void Form_Load();
    void cmdOption_Click(int index) override;

    QDateEdit* dtpMonth = Box();
};
