#pragma once
#include <QGroupBox>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "nursing/profile/ProfileData.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedLayout;
class QTableWidget;

namespace nursing::profile {

// One labelled examination entry of the panel: a bold caption above a multi-line box.
class VQEntriesPhysicalExam : public QWidget {
    Q_OBJECT
public:
    explicit VQEntriesPhysicalExam(const QString& name, QWidget* parent = nullptr);
    void SetCaption(const QString& caption);
    void SetNotes(const QString& text);
    QString GetNotes() const;
    void EnableEntry(bool enabled);

    QLabel* lblName = nullptr;
    QPlainTextEdit* txtNotes = nullptr;
};

// The physical-examination panel. Its entry face (vital values, pain, GCS and twelve entries) only shows
// and hands over text; the profile loads and saves it. Its CF4 face is the visit's CF4 checklist, which
// the panel reads itself and hands to the profile's save as rows.
class VQPhysicalExam : public QWidget {
    Q_OBJECT
public:
    // visitIdNum gives the chart's visit number at each read or save.
    explicit VQPhysicalExam(std::function<QString()> visitIdNum, QWidget* parent = nullptr);

    void SetLabels();
    void EnableEntries(bool enabled);

    QString GetGeneral() const { return Entry(kGeneral); }
    QString GetHEENT() const { return Entry(kHEENT); }
    QString GetChest() const { return Entry(kChest); }
    QString GetHeart() const { return Entry(kHeart); }
    QString GetAbdomen() const { return Entry(kAbdomen); }
    QString GetExtremities() const { return Entry(kExtremities); }
    QString GetSkin() const { return Entry(kSkin); }
    QString GetRectal() const { return Entry(kRectal); }
    QString GetInternal() const { return Entry(kInternal); }
    QString GetNeuro() const { return Entry(kNeuro); }
    QString GetSpeculum() const { return Entry(kSpeculum); }
    QString GetOther() const { return Entry(kOther); }
    void SetGeneral(const QString& t) { SetEntry(kGeneral, t); }
    void SetHEENT(const QString& t) { SetEntry(kHEENT, t); }
    void SetChest(const QString& t) { SetEntry(kChest, t); }
    void SetHeart(const QString& t) { SetEntry(kHeart, t); }
    void SetAbdomen(const QString& t) { SetEntry(kAbdomen, t); }
    void SetExtremities(const QString& t) { SetEntry(kExtremities, t); }
    void SetSkin(const QString& t) { SetEntry(kSkin, t); }
    void SetRectal(const QString& t) { SetEntry(kRectal, t); }
    void SetInternal(const QString& t) { SetEntry(kInternal, t); }
    void SetNeuro(const QString& t) { SetEntry(kNeuro, t); }
    void SetSpeculum(const QString& t) { SetEntry(kSpeculum, t); }
    void SetOther(const QString& t) { SetEntry(kOther, t); }

    void SetBP(const QString& text);
    void SetTemp(const QString& text);
    void SetO2(const QString& text);
    void SetWt(const QString& text);
    void SetHt(const QString& text);
    void SetGCS(const QString& text);
    // A rate of 0 or an empty text empties the box, so no earlier visit's value stays to be saved again;
    // a text that is no number leaves the box as it was.
    void SetHR(const QString& text);
    void SetRR(const QString& text);
    QString GetBP() const;
    QString GetHR() const;
    QString GetRR() const;
    QString GetTemp() const;
    QString GetO2() const;
    QString GetWt() const;
    QString GetHt() const;
    QString GetGCS() const;
    // 1 "Yes", 2 "No"; 0 neither (Set with another value changes nothing).
    void SetPain(qint16 value);
    qint16 GetPain() const;
    // 0 neither, 1 Acute, 2 both, 3 Chronic.
    void SetPainScale(qint16 value);
    qint16 GetPainScale() const;
    void HeightCaption(const QString& caption);
    // Empties every entry and vital value and clears pain and pain scale, before a load fills them.
    void ClearEntries();

    // The CF4 face.
    void PECF4OutStatus(bool shown);
    bool CF4Shown() const;
    void fraPECF4OutStatus();
    // What the checklist shows, as the rows that store it.
    QList<data::ConditionRow> CF4Rows() const;
    // Stores the checklist in its own transaction; an error is shown and everything stays as it was.
    void SaveDataCF4();
    // Shows the visit's stored checklist; what was ticked and not saved is cleared first.
    void Load_CheckBoxValue();
    void optGS_Click();
    void ApplyEssentiallyNormal(int area);

    // Controls, by name.
    QGroupBox* fraVQPEEntry = nullptr;
    QLineEdit* txtBP = nullptr;
    QLineEdit* txtHR = nullptr;
    QLineEdit* txtRR = nullptr;
    QLineEdit* txtTemp = nullptr;
    QLineEdit* txtO2 = nullptr;
    QLineEdit* txtWeight = nullptr;
    QLineEdit* txtHeight = nullptr;
    QLineEdit* txtGCS = nullptr;
    QLabel* Label9 = nullptr;
    QRadioButton* optYes = nullptr;
    QRadioButton* optNo = nullptr;
    std::array<QCheckBox*, 2> chkPainScale{};
    std::array<VQEntriesPhysicalExam*, 12> entries{};

    QWidget* fraPECF4Out = nullptr;
    QWidget* FraCF4PEMain = nullptr;
    QScrollArea* scrlCF4 = nullptr;
    std::array<QGroupBox*, 8> fraCF4PE{};
    std::map<int, QRadioButton*> optGS;  // 1, 2
    QLineEdit* txtGS = nullptr;
    // The areas' boxes by area (1-7) and index, their Others boxes and labels.
    std::array<std::map<int, QCheckBox*>, 8> areaBoxes{};
    std::array<QPlainTextEdit*, 8> txtOthers{};
    std::array<QLabel*, 7> Label11{};
    QPushButton* cmdSavePECF4 = nullptr;
    QTableWidget* grdPEList = nullptr;

private:
    enum EntryIndex { kGeneral, kHEENT, kChest, kHeart, kAbdomen, kExtremities, kSkin, kNeuro, kRectal, kInternal, kSpeculum, kOther };
    QString Entry(EntryIndex e) const { return entries[std::size_t(e)]->GetNotes(); }
    void SetEntry(EntryIndex e, const QString& t) { entries[std::size_t(e)]->SetNotes(t); }
    QWidget* CreateEntryFace();
    QWidget* CreateCF4Face();
    void ClearCF4();

    std::function<QString()> visitIdNum_;
    std::optional<data::StoredProfile> loadedChecklist_;  // the checklist as its load found it stored
    QStackedLayout* faces_ = nullptr;
};

}  // namespace nursing::profile
