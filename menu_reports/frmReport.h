#pragma once
#include <QDialog>
#include <QString>

class QDateEdit;
class QPushButton;

// The date-range picker of the report launchers. The caller sets the caption and shows it; afterwards
// ReportDateFrom and ReportDateTo hold the chosen days as "mm/dd/yyyy", or are both empty when the user
// closed it without choosing. Loaded on each show, with today's date in both boxes.
class frmReport : public QDialog {
    Q_OBJECT
public:
    frmReport();

    static frmReport& Instance();
    // Shows the window modally with the caption; answers whether a range was chosen.
    bool Show(const QString& caption);

    QString ReportDateFrom;
    QString ReportDateTo;

    QDateEdit* dtpFrom = nullptr;
    QDateEdit* dtpTo = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();
};
