#pragma once
#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "List of Registered ER Patients": a pick list of the ER visits registered now or earlier. The pick goes
// back to the window that opened the list (Pick); the Patient List's pick, which the menu commands act on,
// stays as it was.
class frmRegisteredERPatient : public QDialog {
    Q_OBJECT
public:
    frmRegisteredERPatient();

    struct Visit {
        QString HospNum;
        QString IdNum;
    };

    static frmRegisteredERPatient& Instance();
    // Loads the list, shows the window modally and unloads it: the visit picked, none when the window
    // was closed any other way.
    static std::optional<Visit> Pick();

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
    std::optional<Visit> picked_;
};
