#pragma once
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Search Doctors": the two doctors printed on the PhilHealth claim signature form, each a catalogue doctor
// (warned of, never refused for, a missing or expired accreditation) or code "0" with a typed name.
class frmCSFDoctors : public QDialog {
    Q_OBJECT
public:
    frmCSFDoctors();

    static frmCSFDoctors& Instance();
    static bool Loaded();
    static void Unload();
    // Sets Mode, shows the window modally and unloads it.
    static void Show(qint16 mode);

    // 1 the template with the doctors, 2 the complete form; any other value prints as 1.
    qint16 Mode = 1;
    // The template Mode prints.
    static QString TemplateFor(qint16 mode);

    QGroupBox* fraDoctors;
    QLabel* lblDoctor[2];
    QLineEdit* txtRequestingDoctorCode[2];
    QLineEdit* txtRequestingDoctor[2];
    QPushButton* cmdReqDoc[2];
    QPushButton* cmdPrint;
    QPushButton* cmdClose;

    // The code box's check; false keeps the focus in the name box.
    bool txtRequestingDoctorCode_Validate(int index);
    void txtRequestingDoctorCode_Enter(int index);
    void cmdReqDoc_Click(int index);
    void cmdPrint_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeDoctor(int index, bool warn);
    void WarnOfAccreditation(int index);
};
