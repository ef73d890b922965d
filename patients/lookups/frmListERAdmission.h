#pragma once
#include <QDialog>

class QPushButton;
class QTableWidget;

// "List of ER Patients for Admission": the ER's requests to the admitting section, and the taking back of
// a request that is still pending (the visit's discharge is revoked and the event is recorded on it).
class frmListERAdmission : public QDialog {
    Q_OBJECT
public:
    frmListERAdmission();

    static frmListERAdmission& Instance();
    // Loads the list, shows the window modally and unloads it.
    static int Show();

    QTableWidget* mshflexList;
    QPushButton* cmdOption[2];  // "Revoke", "Exit"

    void LoadList();
    void mshflexList_Click();
    void cmdOption_Click(int index);

private:
    void Revoke();
};
