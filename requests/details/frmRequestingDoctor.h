#pragma once
#include <QDialog>

#include "session/shared/Stay.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "Enter Requesting Doctor": the doctor who requested what is about to be saved, a catalogue doctor or
// code "0" with a typed name. OK hands back requests::Requests().RequestingDoctorCode and Name; the
// window empties both when it opens, so any other close leaves them empty. It proposes the attending
// doctor its asker gives (that of the stay the asking window was opened for), unless switch
// NoDefaultRequestingDR is on.
class frmRequestingDoctor : public QDialog {
    Q_OBJECT
public:
    frmRequestingDoctor();

    // Loads the window, shows it modally and unloads it; true when OK closed it with a doctor.
    static bool Show(const QString& attendingDoctor);
    static frmRequestingDoctor& Instance();

    QLabel* lblRequestingDoctor;
    QLineEdit* txtRequestingDoctor[2];  // 0 the name, 1 the code
    QPushButton* cmdReqDoc;
    QPushButton* cmdOK;

    void Form_Load(const QString& attendingDoctor);
    // The code check of the two boxes; false keeps the focus where it is.
    bool txtRequestingDoctor_Validate();
    void txtRequestingDoctor_Enter(int index);
    void cmdReqDoc_Click();
    void cmdOK_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TakeDoctor(const QString& code);
};
