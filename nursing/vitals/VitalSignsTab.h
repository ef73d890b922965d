#pragma once
#include <QDate>
#include <QString>
#include <QWidget>
#include <array>

#include "session/shared/lists/RecordListModel.h"
#include "nursing/vitals/VitalSignRules.h"
#include "nursing/vitals/VitalSignsData.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;
class ctrlVSDateAndTime;

namespace chart {
class frmFinal;
}

namespace nursing::vitals {

// The chart's vital-signs tab: one set of readings entered or edited at a time, with its monitoring
// profile, and the stay's records listed beside it. The chart owns the page; the tab reads the stay
// through the chart's header values.
class VitalSignsTab : public QWidget {
    Q_OBJECT
public:
    explicit VitalSignsTab(chart::frmFinal& chart);

    // Resets the tab to entry mode and reloads the list.
    void Get_VitalSigns();
    // The tab chosen again after the chart's stay was picked anew: reset and reloaded as Get_VitalSigns,
    // unless readings are typed or an edit is in progress, which stay; the list is read again either way.
    void TabChosen();
    // Readings typed since the tab was reset, or an edit in progress.
    bool HoldsTypedWork();

    // The key filters of the six boxes; keyAscii 0 drops the key.
    void txtBloodPressure_KeyPress(int index, int& keyAscii);
    void txtTemperature_KeyPress(int& keyAscii);
    void txtRespiratoryrate_KeyPress(int& keyAscii);
    void txtPulserate_KeyPress(int& keyAscii);
    void txtO2Sat_KeyPress(int& keyAscii);

    void cmdSaveVitalSign_Click();
    void cmdEditVitalSigns_Click();
    void cmdCancelEditVitalSigns_Click();
    void cmdDeleteVitalSign_Click();
    void cmdPrintVitalSigns_Click();

    // Edit mode lasts while Cancel is shown.
    bool InEditMode() const;

    QString EditedVitalSignTransNum;
    // The profile of the last save that had one chosen.
    QString MonitoringProfileText;

    QGroupBox* fraVitalSigns = nullptr;
    std::array<QLineEdit*, 2> txtBloodPressure{};
    QLineEdit* txtTemperature = nullptr;
    QLineEdit* txtRespiratoryrate = nullptr;
    QLineEdit* txtPulserate = nullptr;
    QLineEdit* txtO2Sat = nullptr;
    ctrlVSDateAndTime* ctrlVSDateAndTime1 = nullptr;
    QPushButton* cmdSaveVitalSign = nullptr;
    QGroupBox* fraMonitoringProfile = nullptr;
    QComboBox* cmbProfile = nullptr;
    QTableView* mshflexProcessed3 = nullptr;  // mshflexProcessed(3)
    QPushButton* cmdEditVitalSigns = nullptr;
    QPushButton* cmdCancelEditVitalSigns = nullptr;
    QPushButton* cmdDeleteVitalSign = nullptr;
    QPushButton* cmdPrintVitalSigns = nullptr;

private:
    void CreateControls();  // VitalSignsTab_Design.cpp
    void ConnectControls();
    // Binds the list to the records (none: the empty row alone).
    void SetUpGrid(const db::Recordset& records = {});
    int CurrentRow() const;

    QLineEdit* Box(VitalBox box) const;
    VitalTexts Texts() const;
    void EmptyBoxes();
    void MarkEntryLoaded();
    // One check's outcome shown to the user; false when it stops what was running.
    bool Passes(const BoxCheck& check);
    void BoxKeyPress(VitalBox box, int& keyAscii);
    // Save is enabled by the tab only where the chart may be written.
    void EnableSave();
    // "Sorry, only Mr./Ms. ... may delete ...", naming the record's encoder.
    void RefuseNotAuthor(const QString& encoder);
    QString Cell(int row, int column) const;
    QString HeaderDateAdmitted() const;
    // The earliest day a reading may be dated: the stay's admission day, from the chart's header; the given
    // day while the header holds no stay. A header date that is no date throws.
    QDate EarliestDay(const QDate& withoutHeader) const;

    chart::frmFinal& chart_;
    ListedVitalSign listed_;
    session::RecordListModel* list_ = nullptr;
};

}  // namespace nursing::vitals
