#pragma once
#include <QDialog>

#include "bedside/trauma/TraumaData.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

// The incident that brought an ER patient in: its name, date, time and place, kept on the visit's
// history row. Opened from the trauma diagram only. One program-wide instance, modal, without a title.
class frmIncident : public QDialog {
    Q_OBJECT
public:
    frmIncident();

    static frmIncident& Instance();
    static bool Loaded();
    static void Unload();
    // Loads the visit's details and shows the window modally; a load that fails shows the error box and
    // never shows the window.
    static void Open(const QString& idNum);

    QString SetIDNum;

    QGroupBox* Frame1;  // "INCIDENT DETAILS"
    QLineEdit* txtNOI;
    QLineEdit* txtDOI;
    QLineEdit* txtTOI;
    QLineEdit* txtPOI;
    QPushButton* cmdClear;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

    bool LoadIncidentDetails();
    void cmdClear_Click();
    void cmdSave_Click();

private:
    bedside::trauma::data::Incident Typed() const;

    bedside::trauma::data::Incident loaded_;
};
