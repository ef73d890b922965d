#pragma once
#include <QDialog>
#include <array>
#include <memory>

#include "session/shared/Stay.h"

class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimeEdit;

namespace PersonFinder {
class clsPatientSearch;
}

namespace requests {

// "Notification for Hemodialysis": tells the hemodialysis unit that a patient of the ER needs a dialysis,
// after the user validation, and refuses a second one while an earlier one for the visit is pending.
// Its lower part lists the station's notifications and revokes one. Loaded afresh at each opening, modal.
class frmNotificationforHemodialysis : public QDialog {
    Q_OBJECT
public:
    // For the stay the chart hands it: its numbers, and the Patient List's mode when the stay was picked,
    // which says whether the patient is read as an admission.
    explicit frmNotificationforHemodialysis(const session::StayValues& stay);

    // Shows it for the stay and returns once it has closed.
    static void Open(const session::StayValues& stay);

    QString IdNum;
    QString HospNum;

    QGroupBox* fraHemodialysis = nullptr;
    std::array<QLabel*, 9> lblInfo{};
    std::array<QLabel*, 9> lblData{};
    QDateEdit* dtpHemoDate = nullptr;  // dtpHemo(0)
    QTimeEdit* dtpHemoTime = nullptr;  // dtpHemo(1)
    QComboBox* cboDuration = nullptr;
    QComboBox* cboAccessType = nullptr;
    std::array<QLineEdit*, 2> txtDialyzer{};
    QPushButton* cmdDialyzer = nullptr;
    std::array<QLineEdit*, 2> txtConsultant{};
    QPushButton* cmdConsultant = nullptr;
    std::array<QLineEdit*, 2> txtResident{};
    QPushButton* cmdResident = nullptr;
    QLineEdit* txtDiagnosis = nullptr;
    QComboBox* cboDialyzate = nullptr;
    QComboBox* cboHeparin = nullptr;
    QLineEdit* txtPS = nullptr;
    QLineEdit* txtOthers = nullptr;
    std::array<QRadioButton*, 2> optTransaction{};
    std::array<QRadioButton*, 4> optTreatment{};
    std::array<QRadioButton*, 3> optLevel{};
    QComboBox* cboBFR = nullptr;
    QComboBox* cboDFR = nullptr;
    QFrame* Picture6 = nullptr;
    QTableWidget* mshflexDialyzer = nullptr;
    std::array<QPushButton*, 2> cmdOption{};
    QPushButton* cmdList = nullptr;
    QGroupBox* fraList = nullptr;
    QTableWidget* mshflexLsitHemodialysis = nullptr;

    // Answers whether the window could load (an error closes it).
    bool Form_Load();
    void Get_AccessType();
    void cmdOption_Click(int index);
    void cmdList_Click();
    void cmdDialyzer_Click();
    void mshflexDialyzer_Click();
    void Picture6_LostFocus(QWidget* now);
    void cmdConsultant_Click();
    void cmdResident_Click();
    void mshflexLsitHemodialysis_DblClick();
    bool ListShown() const { return listShown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void LoadHemoPatient(const QString& idNum);
    void LoadDialyzers();
    bool CheckPendingHemoNotification(const QString& idNum);
    void LoadHemoRequests();
    void SendNotification();
    void LookUpDoctor(std::array<QLineEdit*, 2>& boxes);
    bool InPatient() const;

    session::StayValues stay_;
    // The patient, read for this window alone.
    std::shared_ptr<PersonFinder::clsPatientSearch> search_;
    bool listShown_ = false;
};

}  // namespace requests
