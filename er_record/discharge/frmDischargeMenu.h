#pragma once
#include <QDateTime>
#include <QDialog>
#include <functional>
#include <memory>

#include "session/shared/Stay.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;

namespace PersonFinder {
class clsPatientSearch;
}

namespace er_record {

// The chart's stay the window works on (its admission number, its attending doctor, who is recorded as
// the discharging doctor), its room, and what the chart does when the room changes (its room box and its
// header reload).
struct StationChart {
    session::StayValues stay;
    QString room;
    std::function<void(const QString& newRoom)> roomTransferred;
};

// "Discharge Patient/Room Transfer": the station discharge of the chart's admission, or its move to
// another room. The chart's link opens it; nothing else does.
class frmDischargeMenu : public QDialog {
    Q_OBJECT
public:
    frmDischargeMenu();

    static frmDischargeMenu& Instance();
    static bool Loaded();
    static void Unload();
    // Loads the window for the chart's stay, shows it modally and unloads it.
    static void Show(const StationChart& chart);

    StationChart Chart;

    QTabWidget* tabMenu;
    // Discharge Patient.
    QGroupBox* fraDischarge;
    QLineEdit* txtADMDate;
    QLineEdit* txtADMTime;
    QDateEdit* dtpDCRDate;  // dtpDCR(0)
    QTimeEdit* dtpDCRTime;  // dtpDCR(1)
    QGroupBox* fraDisposition;
    QRadioButton* optDisposition[6];
    QGroupBox* fraResult;
    QRadioButton* optResults[5];
    QLabel* Label1;
    QPushButton* cmdOptions[2];  // "Save Discharge", "Cancel"
    // Room Transfer.
    QLineEdit* txtOldRoom;
    QLineEdit* txtOldStation;
    QLineEdit* txtNewRoom;
    QLineEdit* txtNewStation;
    QTimeEdit* dtpTimeTransfer;
    QPushButton* cmdTransfer[2];  // "Save New Room", "Cancel"

    void Form_Load();
    void optDisposition_Click(int index);
    void optResults_Click(int index);
    void cmdOptions_Click(int index);
    // The room check; false keeps the focus in the box.
    bool txtNewRoom_Validate();
    void cmdTransfer_Click(int index);

    double NewRoomRate() const { return newRoomRate_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void SaveDischarge();
    void SaveTransfer();
    int Selected(QRadioButton* const* options, int count) const;

    PersonFinder::clsPatientSearch& Search();

    // The admission, read for the window alone when it loads: the one the discharge is written through.
    std::shared_ptr<PersonFinder::clsPatientSearch> search_;
    double newRoomRate_ = 0;
    QString checkedRoom_;  // the room the last passed check found; its rate and station are shown
    QDateTime admission_;
};

}  // namespace er_record
