#pragma once
#include <QDialog>

#include "session/shared/Stay.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimeEdit;

// "Other Request Details": the details of one requested exam (routine or STAT, remarks, reason, the
// laboratory specimen, the portable machine, the morning pick-up and previous sample, the transplant and
// dialysis status at BRLO, the scheduled moment), handed back in requests::Requests().details and the
// specimen code. One program-wide instance, loaded afresh by every showing.
class frmRemarks : public QDialog {
    Q_OBJECT
public:
    frmRemarks();

    // Sets the stay (the chart's, whose transplant and dialysis status the details start from), DeptID
    // and, for a laboratory exam, ExamID, loads and shows the window modally and unloads it. True when
    // Continue closed it, its results set; false for any other close, and the caller adds no row. For
    // every department but "LB" the specimen description and its look-up button are disabled.
    static bool Show(const session::StayValues& stay, const QString& deptId, const QString& examId = QString());
    static frmRemarks& Instance();

    session::StayValues Stay;
    QString DeptID;
    QString ExamID;

    QLabel* lblExam;
    QRadioButton* Option1[2];  // 0 "Routine", 1 "STAT"
    QLabel* lblRemarks;
    QPlainTextEdit* txtRemarks;
    QLabel* Label4;
    QPlainTextEdit* txtReason;
    QCheckBox* chkAMPickUp;
    QCheckBox* chkToInclude;
    QCheckBox* chkPortable;
    QGroupBox* fraSpecimen;
    QLabel* lblSpecimen[2];    // 0 "Specimen", 1 the specimen's description
    QPushButton* cmdSpecimen;
    QFrame* Picture1;
    QLabel* lblHeading;
    QTableWidget* mshflexSpecimen;  // column 0 the code (hidden), 1 "List of Specimens"
    QLabel* lblDept;                // hidden: the department of a laboratory exam
    QLabel* lblLBExamID;            // hidden: the laboratory exam's code
    QGroupBox* fraPT;
    QLineEdit* txtPhysiatrist;
    QPushButton* cmdPhysiatrist;
    QRadioButton* optHanded[2];    // 0 "Left", 1 "Right"
    QDateEdit* dtpOrdered;
    QDateEdit* dtpReffered;
    QLabel* lblTransplant;
    QComboBox* cboTransplant;
    QLabel* lblDialysis;
    QComboBox* cboDialysis;
    QGroupBox* fmaTestDateandTime;
    QLabel* lblDateTimetoTest;
    QDateEdit* dtpDateSched;
    QTimeEdit* dtpTimeSched;
    QPushButton* Command1;          // "Continue"

    void Form_Load();
    void Form_Activate();
    void Option1_Click(int index);
    void cmdSpecimen_Click();
    void mshflexSpecimen_Click(int row);
    void chkAMPickUp_Click();
    void chkToInclude_Click();
    void cmdPhysiatrist_Click();
    bool txtPhysiatrist_Validate();  // false keeps the focus in the box
    void Command1_Click();

    // The physiatrist's code the look-up keeps.
    const QString& PhysiatristCode() const { return physiatristCode_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();  // frmRemarks_Design.cpp
    void LayOut();
    void ConnectHandlers();
    void ShowControlsByRule();
    void FillSpecimenList();

    QString physiatristCode_;
    bool continued_ = false;
};
