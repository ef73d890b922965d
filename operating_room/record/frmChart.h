#pragma once
#include <QDialog>
#include <QVariantMap>
#include <array>
#include <memory>
#include <optional>

#include "operating_room/record/ChartLayout.h"
#include "operating_room/record/OperationRecordChecks.h"
#include "operating_room/record/OperationRecordFields.h"
#include "operating_room/record/OperationRecordSave.h"
#include "session/shared/Stay.h"

class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;

namespace PersonFinder {
class clsPatientSearch;
}

namespace operating_room {

// "Operation Procedures Entry": one operation of a visit, its surgical team, anesthesia, times, room,
// category, RVS code, notes, counts and (at BRLO) its anesthesia record. The operation patient index
// sets CurrentOperatingNum and the procedure properties, then opens it modally for the stay it hands it:
// the window records the operation for that stay, its patient loaded into a patient search of its own.
class frmChart : public QDialog {
    Q_OBJECT
public:
    frmChart();
    ~frmChart() override;
    static frmChart& Instance();
    // Loads the window for the stay (the properties set on Instance() before), shows it modally and unloads
    // it. An error while loading shows the standard box and unloads it at once.
    static void Open(const session::StayValues& stay);

    // Set by the caller before the window opens; the unload empties the first three.
    QString RefNum;
    QString ProcedureID;
    QString ProcedureName;
    qint16 OperatingNum = 0;
    QString ClinicalRevenueID;

    // "Patient Info"
    QGroupBox* fraPatientInfo;
    QLineEdit *txtPatient, *txtId, *txtPno, *txtSex, *txtDob, *txtAge, *txtRoom, *txtDateAdmitted, *txtDateDischarged, *txtDiagnosis,
        *txtDoctor1, *txtDoctor2, *txtDoctor3;

    QTabWidget* SSTab2;  // 0 "Operation Details", 1 "Others", 2 "Complete/Incomplete", 3 "Anesthesia Record Entry"

    // "Operation Details"
    QGroupBox *fraSurgeons, *fraAnesthesiologists, *fraScrubNurses, *fraCirculatingNurses, *fraProcedureRoom, *fraAROD, *fraRemarks,
        *fraDateTime;
    std::array<QLineEdit*, 3> txtSurgeon{};
    QLineEdit* txtOtherSurgeons;
    QLineEdit* txtAnesthesiologist;
    std::array<QLineEdit*, 2> txtAnesth{};
    QLineEdit* txtAnesthesia;
    std::array<QLineEdit*, 3> txtSNurse{};  // 0, 1 the scrub nurses; 2 the nurse of "Procedure/Room"
    QLineEdit* txtSOthers;
    std::array<QLineEdit*, 2> txtCNurse{};
    QLineEdit* txtCOthers;
    QLineEdit* txtOPerformed;
    QComboBox* cboORRoom;
    QComboBox* cboCategory;
    QLabel *lblProcedure, *lblRoom, *lblCategory, *lblNurse, *lblSponge, *lblAnesthesiaType;
    std::array<QRadioButton*, 2> optSponge{};
    QLineEdit* txtAROD;
    QPushButton* cmdAROD;
    QLineEdit* txtRemarks;
    QLineEdit* txtProphylaxis;
    std::array<QLabel*, 16> lblInfo{};  // the names beside the code boxes; 11 and 14 do not exist

    // "Date/Time of Operation", and the two pickers that are never shown
    QDateEdit *dtpOp, *dtpAnesDate, *dtpCutDate, *dtpCloseDate, *dtpAnesDoneDate, *dtpOut;
    QTimeEdit *dtpTimeIn, *dtpAnesTime, *dtpCuttingTime, *dtpClosingTime, *dtpAnesDone, *dtpTimeOut;
    QLabel *lblAnesDoneDate, *lblAnesDoneTime;
    std::array<QDateTimeEdit*, 4> dtpOperation{};  // 0 a date, 3 a time

    // "Others"
    QLineEdit* txtPhicCode;
    QLineEdit* txtRVSDescription;
    QLabel *lblPhicCode, *lblRVSDescription, *lblRVSPoints;
    QTabWidget* SSTab1;
    std::array<QPlainTextEdit*, 10> txtEntry{};

    // "Complete/Incomplete": option 0 "Complete", 1 "Incomplete"
    std::array<QRadioButton*, 2> optSpongeCount{}, optInstruments{}, optSutures{};

    // "Anesthesia Record Entry"
    QTabWidget* SSTab3;
    QLineEdit *txtProposed, *txtFoodIntake, *txtFluids, *txtBloodLoss, *txtBloodProd, *txtORNo, *txtStatus;
    QTimeEdit *dtpTimeStart, *dtpTimeEnd;
    std::array<QLineEdit*, 8> txtPreop{};
    std::array<QRadioButton*, 3> optTO{};
    QPlainTextEdit *txtSystemReview, *txtPremedication, *txtInductions, *txtMaintenance;

    // 0 "&Save", 1 "&Close", 2 "&Print", 3 "&Anesthesia Record"
    std::array<QPushButton*, 4> cmdOption{};
    QPushButton* cmdReset;

    // Loading for the stay; false when an error unloaded the window.
    bool Form_Load(const session::StayValues& stay);
    void InitializeChartEntries();
    void LoadChartPatientHeader();
    void LoadORRooms();
    // Fills the controls from the saved operation of CurrentOperatingNum; nothing changes when the visit
    // has no such record.
    void LoadSavedOperation();
    // The checks, the validation, the right and the save; true when the record was written.
    bool SaveOperationChart();
    void Form_Unload();

    void cmdOption_Click(int index);
    void cmdReset_Click();
    void cmdAROD_Click();
    void lblInfo_MouseMove(int index);

    // The code boxes' key handlers (Enter looks the code up); keyAscii is changed in place.
    void CodeBox_KeyPress(QLineEdit& box, int& keyAscii);
    void NurseBox_KeyPress(QLineEdit& box, int& keyAscii);
    void txtPhicCode_KeyPress(int& keyAscii);
    void CategoryFollowsUnits();

    // Checks no command calls: whether a scrub (or circulating) nurse code is an employee's; whether an
    // other-revenue item has a fixed rate.
    enum class NursePair { Scrub, Circulating };
    bool ValidateNurseCodes(NursePair pair);
    bool WithClinicalOperationData(const QString& sectionCode, const QString& itemCode);

    // The entries the save's checks read, and the record the save writes, taken from the controls.
    ChartEntries Entries() const;
    OperationRecord Record() const;
    QVariant FieldValue(const QString& source, ValueForm form, const QString& format) const;

    // The caption label or frame of a coloured caption (captions::).
    QWidget* CaptionWidget(const QString& caption) const;
    const ChartLayout& Layout() const { return layout_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Design();
    void WireEvents();
    void ApplyLayout();
    void PrintRecord(const QString& report, const QString& nothingMessage, bool logPrint);
    void ShowRefusal(const CheckFailure& failure);
    // A saved column into the control named; a Null or empty date or time leaves the picker as it is.
    void ShowStoredValue(const QString& source, const QString& column, const QVariant& value);

    ChartLayout layout_;
    session::StayValues stay_;  // the visit the operation is recorded for
    std::shared_ptr<PersonFinder::clsPatientSearch> search_;  // made on the first header load
    QString savedBy_;  // who signed the save under way
    // The saved record's row as loaded (or last saved) here; the save refuses when the stored row differs.
    std::optional<QVariantMap> loadedRow_;
};

}  // namespace operating_room
