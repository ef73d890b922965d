#pragma once
#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

// "Select Laboratory Exam": the historical tabular print for one exam or all of them. The caller writes
// the patient's values and the period, then shows it; View prints as often as the user asks, Cancel
// closes it.
class frmSelectLabExam : public QDialog {
    Q_OBJECT
public:
    frmSelectLabExam();
    static frmSelectLabExam& Instance();
    // Loads the window (all exams checked) and shows it modally, then unloads it.
    static void ShowFor(const QString& hospNo, const QString& pName, const QString& sex, const QString& age, const QString& doctor,
                        const QString& bloodType, const QString& startDate, const QString& endDate);

    QString HospNo, PName, Sex, Age, Doctor, BloodType, StartDate, EndDate;

    QLineEdit* txtCode = nullptr;
    QLineEdit* txtExam = nullptr;
    QPushButton* cmdSearchExam = nullptr;
    QCheckBox* chkAllExams = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdCancel = nullptr;

    void chkAllExams_Click();
    void cmdSearchExam_Click();
    void cmdView_Click();
    void cmdCancel_Click();
};
