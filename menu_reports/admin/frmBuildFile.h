#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace menu_reports::admin {
class StationUserSearch;
}

// "Build File": links a resident, a user of the station, to a doctor code of the doctors' catalogue.
// Save waits for both codes; a failed save keeps the window and what was typed.
class frmBuildFile : public QDialog {
    Q_OBJECT
public:
    frmBuildFile();

    // Shows it modally (File > Build File, once the validated user holds the right) for that user, who is
    // recorded with each link saved.
    static void Show(const QString& validatedEmployee);

    void LookUpDoctor();
    void cmdSave_Click();
    void cmdExit_Click();

    QLabel* lblResident = nullptr;
    menu_reports::admin::StationUserSearch* users = nullptr;
    QLabel* lblDoctor = nullptr;
    QLineEdit* txtDoctorID = nullptr;
    QLineEdit* txtDoctorName = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* Command1 = nullptr;  // no action

private:
    void Design();
    QString validatedEmployee_;
};
