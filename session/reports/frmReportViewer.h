#pragma once
#include <QWidget>

#include "session/reports/ReportWindow.h"

// The report window: a sizeable child window of the main window showing one report, with its own
// zoom; a new one for every report, any number open at once.
class frmReportViewer : public QWidget, public ReportWindow {
    Q_OBJECT
public:
    explicit frmReportViewer(QWidget* parent = nullptr);

    // Percent of the first view; 0 means 125. Set before Show.
    qint16 Zoom = 0;

    // Loads (taking the current report over and viewing it) and shows the window without waiting.
    // Database errors of the report pass through, and the window is then not shown.
    void Show();
    void Form_Load();
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
