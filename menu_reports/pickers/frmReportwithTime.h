#pragma once
#include "menu_reports/pickers/ReportPicker.h"

class QTimeEdit;

// A FROM/TO period with times: "&View" hands ReportDateFrom and ReportDateTo as "mm/dd/yyyy HH:mm:ss" and
// the two times as "HH:mm:ss". Both times start at 00:00:00. Only the dates are compared: on one day a FROM
// time after the TO time passes.
class frmReportwithTime : public PeriodPicker {
    Q_OBJECT
public:
    frmReportwithTime();

    // Shows it modally; an empty caption keeps "ENTER Report Date and Time".
    static void Show(const QString& caption = QString());

    void Form_Load();
    void cmdOption_Click(int index) override;

    QTimeEdit* dtpFromTime = FromTime();
    QTimeEdit* dtpToTime = ToTime();
};
