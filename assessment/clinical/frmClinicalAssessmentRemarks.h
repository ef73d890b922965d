#pragma once
#include <QDialog>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace assessment {

// "Remarks and Lab Specimen": the nurse's remarks for one line of a clinical assessment and, for a
// laboratory exam, the specimen to collect. The caller sets ExamID and DeptID, shows it, then reads
// Assessments().ClinicalSpecimenCode and ClinicalAssessmentRemarks. One program-wide instance, loaded
// afresh at every showing; Ok is its only button, and its close box runs Ok's checks too, so a laboratory
// line never leaves without a specimen.
class frmClinicalAssessmentRemarks : public QDialog {
    Q_OBJECT
public:
    frmClinicalAssessmentRemarks();

    static frmClinicalAssessmentRemarks& Instance();
    // Loads the dialog for the exam and department, shows it modally and unloads it.
    static int Show(const QString& examId, const QString& deptId);

    QString ExamID;
    QString DeptID;

    QPlainTextEdit* txtRemarks;
    QGroupBox* fraSpecimen;
    std::array<QLabel*, 3> lblSpecimen{};  // "Specimen", the chosen specimen, "Remarks"
    QPushButton* cmdSpecimen;
    QFrame* Picture1;  // the drop-down list of specimens
    QLabel* lblHeading;
    QTableWidget* mshflexSpecimen;
    QPushButton* cmdOption;

    void Form_Load();
    void cmdSpecimen_Click();
    void mshflexSpecimen_Click(int row);
    // True when the dialog may close.
    bool cmdOption_Click();

    void reject() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool Laboratory() const;
    bool SpecimenChosen();
    void ResetSpecimenList();
    bool accepted_ = false;
};

}  // namespace assessment
