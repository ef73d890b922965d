#pragma once
#include <QDialog>
#include <optional>

#include "requests/RequestingDoctor.h"
#include "session/shared/Stay.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "Enter Requesting Doctor": the doctor who requested what is about to be saved, a catalogue doctor or
// code "0" with a typed name. The doctor OK closed it with goes back to the window that asked, from the call
// that opened it; no other window sees it. It proposes the attending doctor its asker gives (that of the
// stay the asking window was opened for), unless switch NoDefaultRequestingDR is on.
class frmRequestingDoctor : public QDialog {
    Q_OBJECT
public:
    frmRequestingDoctor();

    // Loads the window, shows it modally and unloads it; the doctor OK closed it with, nothing when it closed
    // otherwise or when the code or the name holds only spaces (no save takes those).
    static std::optional<requests::RequestingDoctor> Show(const QString& attendingDoctor);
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

    std::optional<requests::RequestingDoctor> answer_;  // set by OK alone
};
