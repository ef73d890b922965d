#pragma once
#include <QDialog>

class QGroupBox;
class QPushButton;

// "Patient Registration Type": where hospital numbers may be typed by hand, the clerk first says whether
// the patient is new or on file (a registration that searches at once), or an old patient without data
// (a registration whose hospital number is typed, no search).
class frmPatientRegType : public QDialog {
    Q_OBJECT
public:
    frmPatientRegType();

    void cmdRegType_Click(int index);

    QGroupBox* Frame1;
    QPushButton* cmdRegType[2];
};
