#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace requests {

// The cytology examination or surgical pathology consultation request of a confined patient: the form's
// texts are saved under a control number the laboratory draws, and the form prints at once. Opened by the
// histopathology request component for an admission; stays open after each save.
class frmCytology : public QDialog {
    Q_OBJECT
public:
    frmCytology();

    // Shows the window modally with the admission in its admission box.
    static void Open(const QString& idNum, bool editMode);

    // Set before the load: the control number is typed, the patient cannot be changed.
    bool EditMode = false;

    QComboBox* cboFormType = nullptr;
    QComboBox* cboPatientType = nullptr;
    QGroupBox* fraPatient = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QGroupBox* fraDemoGraphics = nullptr;
    QLineEdit* txtControlNum = nullptr;
    QLineEdit* txthospNum = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtAge = nullptr;
    QLineEdit* txtSex = nullptr;
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtWard = nullptr;
    QLineEdit* txtdrID = nullptr;
    QLineEdit* txtdrName = nullptr;
    QLineEdit* txtCompany = nullptr;
    QGroupBox* fraCytology = nullptr;
    QPlainTextEdit* txtSpecimen = nullptr;
    QPlainTextEdit* txtHistory = nullptr;
    QPlainTextEdit* txtXRFindings = nullptr;
    QPlainTextEdit* txtImpression = nullptr;
    QPlainTextEdit* txtRemarks = nullptr;
    QCheckBox* PreCytology = nullptr;
    QDateEdit* dtpPreCytology = nullptr;
    QGroupBox* fraSurgical = nullptr;
    QPlainTextEdit* txtTissue = nullptr;
    QPlainTextEdit* txtOperationType = nullptr;
    QPlainTextEdit* txtOperationFindings = nullptr;
    QPlainTextEdit* txtPreOperartion = nullptr;
    QPlainTextEdit* txtPrexrDate = nullptr;
    QPlainTextEdit* txtMestrualHistory = nullptr;
    QPlainTextEdit* txtPastDieseases = nullptr;
    QPlainTextEdit* txtClincalDiag = nullptr;
    QPlainTextEdit* txtQuestions = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

    void Form_Load();
    void ShowFormTypeFrame(int index);
    void PreCytology_Click();
    void cmdSave_Click();

private:
    void CreateControls();
    void SaveCytologyRequest();
    void SaveSurgicalRequest();
    void PrintRequestForm(int form);
};

}  // namespace requests
