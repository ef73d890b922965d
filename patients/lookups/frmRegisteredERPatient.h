#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "List of Registered ER Patients": a pick list of the ER visits registered now or earlier. A pick leaves
// the visit in CurrentPatient.HospNum and IdNum; closing the window any other way leaves both empty.
class frmRegisteredERPatient : public QDialog {
    Q_OBJECT
public:
    frmRegisteredERPatient();

    static frmRegisteredERPatient& Instance();
    // Loads the list, shows the window modally and unloads it.
    static int Show();

    QLineEdit* txtSearch[3];  // last name, hospital number, admission number
    QPushButton* Command1;    // "&Search"
    QLabel* lblRecNum;
    QRadioButton* optView[2];  // "Current Registration", "Previous Registration"
    QTableWidget* mshflexList;

    void Form_Load();
    void LoadRegisteredPatients();
    void mshflexList_EnterCell();
    void mshflexList_DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
};
