#pragma once
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace er_record {

// "Clear Patient for Discharge": one discharge notice with its admission, cleared under a validated user.
// The caller sets IdNum before Show; a notice already cleared is shown read-only.
class frmClearPatient : public QDialog {
    Q_OBJECT
public:
    frmClearPatient();

    static frmClearPatient& Instance();
    static bool Loaded();
    static void Unload();
    // Loads the notice of that admission, shows the window modally and unloads it.
    static void Show(const QString& idNum);

    static constexpr int kRemarksLength = 30;

    QString IdNum;

    QLabel* lblHeading;
    QGroupBox* fraName;
    QGroupBox* fraHospital;
    QGroupBox* fraNotice;
    QGroupBox* fraClearing;
    QLineEdit* txtSname;
    QLineEdit* txtFname;
    QLineEdit* txtMname;
    QLineEdit* txtHospNo;
    QLineEdit* txtAdmNo;
    QLineEdit* txtAdmDate;
    QLineEdit* txtRoomNo;
    QLineEdit* txtDoctor;
    QLineEdit* txtNoticeDate;
    QLineEdit* txtOrderDate;
    QLineEdit* txtDischargeNurse;
    QPlainTextEdit* txtRemarks;
    QLineEdit* txtClearDate;
    QLineEdit* txtClearedBy;
    QPlainTextEdit* txtClearRemarks;
    QPushButton* cmdSave;
    QPushButton* cmdIgnore;

    void Form_Load();
    void cmdSave_Click();
    void cmdIgnore_Click();

private:
    void LimitClearRemarks();
};

}  // namespace er_record
