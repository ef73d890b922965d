#pragma once
#include <QGroupBox>
#include <QString>
#include <array>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// The history panels of the examination-control layout: plain holders of what the nurse ticks or types,
// filled by the profile's load through the Set members and read by its save through the Get members.
// Each is one frame, disabled until EnableFrame(true).
namespace nursing::profile {

// A check box's value as the system keeps it: 0 clear, 1 ticked, 2 greyed.
qint16 CheckValue(const QCheckBox& box);
void SetCheckValue(QCheckBox& box, qint16 value);

class VQPersonalSocialHistory : public QGroupBox {
    Q_OBJECT
public:
    explicit VQPersonalSocialHistory(QWidget* parent = nullptr);

    void EnableFrame(bool enabled) { setEnabled(enabled); }
    // 1 chooses "Yes", 2 "No"; any other value leaves the choice as it is.
    void SetSmoker(qint16 value) { Choose(optSmoker, value); }
    void SetAlcohol(qint16 value) { Choose(optAlcohol, value); }
    void SetDrug(qint16 value) { Choose(optDrugs, value); }
    void SetPackYears(const QString& text);
    // 0 nothing chosen, 1 "Yes", 2 "No".
    qint16 GetSmoker() const { return Chosen(optSmoker); }
    qint16 GetAlcohol() const { return Chosen(optAlcohol); }
    qint16 GetDrug() const { return Chosen(optDrugs); }
    QString GetPackYears() const;

    std::array<QRadioButton*, 2> optSmoker{};
    std::array<QRadioButton*, 2> optAlcohol{};
    std::array<QRadioButton*, 2> optDrugs{};
    QLineEdit* txtPackYears = nullptr;

private:
    static void Choose(const std::array<QRadioButton*, 2>& pair, qint16 value);
    static qint16 Chosen(const std::array<QRadioButton*, 2>& pair);
};

// Items 1 to 4 "Hypertension", "Diabetes", "Asthma", "Cancer"; the past-history panel adds item 5, its
// "Others:" text.
class VQMedicalHistory : public QGroupBox {
    Q_OBJECT
public:
    VQMedicalHistory(const QString& caption, bool withOthers, QWidget* parent);

    void EnableFrame(bool enabled) { setEnabled(enabled); }
    // Items 1-4 as check values; item 5 the others text (past history only).
    QString GetPastHistory(int item) const;

    std::array<QCheckBox*, 4> Check{};
    QPlainTextEdit* txtOthers = nullptr;

protected:
    void SetChecks(qint16 hypertension, qint16 diabetes, qint16 asthma, qint16 cancer);
};

class VQPastMedicalHistory : public VQMedicalHistory {
    Q_OBJECT
public:
    explicit VQPastMedicalHistory(QWidget* parent = nullptr);
    void SetPastHistory(qint16 hypertension, qint16 diabetes, qint16 asthma, qint16 cancer, const QString& others);
};

class VQFamilyMedicalHistory : public VQMedicalHistory {
    Q_OBJECT
public:
    explicit VQFamilyMedicalHistory(QWidget* parent = nullptr);
    void SetPastHistory(qint16 hypertension, qint16 diabetes, qint16 asthma, qint16 cancer);
};

}  // namespace nursing::profile
