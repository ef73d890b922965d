#pragma once
#include <QDialog>

#include "discharge_instructions/templates/PlanTarget.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Search Home Care Plan": the station's active templates whose description begins with the sheet's search
// text; a double click copies one into the sheet that opened the window.
class frmSearchHCP : public QDialog {
public:
    explicit frmSearchHCP(discharge_instructions::HomeCarePlanTarget& target);

    // Searches with the target's text and runs the window modally.
    static void Open(discharge_instructions::HomeCarePlanTarget& target);

    QLabel* lblHeading;
    QLineEdit* txtSearchStr;
    QGroupBox* fraRecords;
    QTableWidget* grdDispWindow;
    QLabel* lblHint;
    QPushButton* cmdCancel;

    void SearchHCPTemplates();
    void grdDispWindow_DblClick(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    discharge_instructions::HomeCarePlanTarget& target_;
};
