#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;

namespace operating_room {

// The tag of an ER visit "for operation", with the remarks for the operation; a small dialog with no
// title, saved once a user validates it.
class frmORTag : public QDialog {
    Q_OBJECT
public:
    frmORTag();
    static frmORTag& Instance();
    // Loads the window for the visit and the patient's name, shows it modally and unloads it.
    static void Open(const QString& admNum, const QString& patientName);

    QString AdmNum;
    QLabel* lblPxName;
    QLineEdit* txtRemarks;
    QLabel* cmdSave;   // "Save"
    QLabel* lblClose;  // "Close"

    void cmdSave_Click();
    void lblClose_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// "Tag for Operation" (the Patient List's caption for a visit not tagged) opens the tag window; any other
// caption untags the visit once a user validates it.
void mnuTagOR_Click();

}  // namespace operating_room
