#pragma once
#include "menu_reports/pickers/ReportPicker.h"

// The FROM/TO picker of the report commands. Afterwards ReportDateFrom and ReportDateTo hold the two days
// as "mm/dd/yyyy", or are both empty when the user left without choosing; it empties the two times too.
class frmReport : public PeriodPicker {
    Q_OBJECT
public:
    frmReport();

    // Shows it modally; an empty caption keeps "ENTER Report Date".
    static void Show(const QString& caption = QString());

    void Form_Load();
    void cmdOption_Click(int index) override;
};
