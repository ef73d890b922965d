#pragma once
#include <QDialog>

#include "session/reports/ReportWindow.h"

// The report window for medication sheets and the other documents whose callers ask for it: modal,
// with a fixed border and no minimise or maximise button, always viewed at 125 percent.
class frmReportMedicationsheet : public QDialog, public ReportWindow {
    Q_OBJECT
public:
    explicit frmReportMedicationsheet(QWidget* parent = nullptr);

    // Loads (taking the current report over and viewing it) and shows the window modally; returns
    // once it is closed, its report released. Database errors of the report pass through.
    void Show();
    void Form_Load();
    void Form_Unload();
};
