#include "nursing/profile/VQHistoryControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <stdexcept>

#include "platform/ui/CheckBoxValue.h"

namespace nursing::profile {

qint16 CheckValue(const QCheckBox& box)
{
    return qint16(ui::CheckBoxValue(box));
}

void SetCheckValue(QCheckBox& box, qint16 value)
{
    if (value < 0 || value > 2)
        throw std::invalid_argument("Invalid property value");
    if (value == 2)
        box.setTristate(true);
    box.setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

namespace {

std::array<QRadioButton*, 2> YesNoPair(QWidget* parent, const QString& name, QGridLayout* grid, int row, const QString& label)
{
    auto* group = new QButtonGroup(parent);
    group->setObjectName(name);
    std::array<QRadioButton*, 2> pair{new QRadioButton(QStringLiteral("Yes"), parent), new QRadioButton(QStringLiteral("No"), parent)};
    grid->addWidget(new QLabel(label, parent), row, 0);
    for (int i = 0; i < 2; ++i) {
        pair[std::size_t(i)]->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
        group->addButton(pair[std::size_t(i)], i);
        grid->addWidget(pair[std::size_t(i)], row, 1 + i);
    }
    return pair;
}

}  // namespace

VQPersonalSocialHistory::VQPersonalSocialHistory(QWidget* parent) : QGroupBox(QStringLiteral("Personal && Social History"), parent)
{
    setObjectName(QStringLiteral("VQPersonalSocialHistory"));
    auto* grid = new QGridLayout(this);
    optSmoker = YesNoPair(this, QStringLiteral("optSmoker"), grid, 0, QStringLiteral("Smoker:"));
    grid->addWidget(new QLabel(QStringLiteral("Pack-Years"), this), 0, 3);
    txtPackYears = new QLineEdit(this);
    txtPackYears->setObjectName(QStringLiteral("txtPackYears"));
    grid->addWidget(txtPackYears, 0, 4);
    optAlcohol = YesNoPair(this, QStringLiteral("optAlcohol"), grid, 1, QStringLiteral("Alcoholic Beverage Drinker:"));
    optDrugs = YesNoPair(this, QStringLiteral("optDrugs"), grid, 2, QStringLiteral("Recreational Drug User:"));
    setEnabled(false);
}

void VQPersonalSocialHistory::SetPackYears(const QString& text)
{
    txtPackYears->setText(text);
}

QString VQPersonalSocialHistory::GetPackYears() const
{
    return txtPackYears->text();
}

void VQPersonalSocialHistory::Choose(const std::array<QRadioButton*, 2>& pair, qint16 value)
{
    if (value == 1 || value == 2)
        pair[std::size_t(value - 1)]->setChecked(true);
}

qint16 VQPersonalSocialHistory::Chosen(const std::array<QRadioButton*, 2>& pair)
{
    return pair[0]->isChecked() ? 1 : pair[1]->isChecked() ? 2 : 0;
}

VQMedicalHistory::VQMedicalHistory(const QString& caption, bool withOthers, QWidget* parent) : QGroupBox(caption, parent)
{
    auto* frame = new QGridLayout(this);
    const char* const illnesses[] = {"Hypertension", "Diabetes", "Asthma", "Cancer"};
    for (int i = 0; i < 4; ++i) {
        Check[std::size_t(i)] = new QCheckBox(QLatin1String(illnesses[i]), this);
        Check[std::size_t(i)]->setObjectName(QStringLiteral("Check(%1)").arg(i));
        // The past history stands in one column; the family history in two (Hypertension above Diabetes).
        if (withOthers)
            frame->addWidget(Check[std::size_t(i)], i, 0);
        else
            frame->addWidget(Check[std::size_t(i)], i % 2, i / 2);
    }
    if (withOthers) {
        frame->addWidget(new QLabel(QStringLiteral("Others:"), this), 0, 1);
        txtOthers = new QPlainTextEdit(this);
        txtOthers->setObjectName(QStringLiteral("txtOthers"));
        txtOthers->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        frame->addWidget(txtOthers, 1, 1, 3, 1);
    }
    setEnabled(false);
}

QString VQMedicalHistory::GetPastHistory(int item) const
{
    if (item == 5 && txtOthers)
        return txtOthers->toPlainText();
    return QString::number(CheckValue(*Check[std::size_t(item - 1)]));
}

void VQMedicalHistory::SetChecks(qint16 hypertension, qint16 diabetes, qint16 asthma, qint16 cancer)
{
    const qint16 values[] = {hypertension, diabetes, asthma, cancer};
    for (int i = 0; i < 4; ++i)
        SetCheckValue(*Check[std::size_t(i)], values[i]);
}

VQPastMedicalHistory::VQPastMedicalHistory(QWidget* parent) : VQMedicalHistory(QStringLiteral("Past Medical History:"), true, parent)
{
    setObjectName(QStringLiteral("VQPastMedicalHistory"));
}

void VQPastMedicalHistory::SetPastHistory(qint16 hypertension, qint16 diabetes, qint16 asthma, qint16 cancer, const QString& others)
{
    SetChecks(hypertension, diabetes, asthma, cancer);
    txtOthers->setPlainText(others);
}

VQFamilyMedicalHistory::VQFamilyMedicalHistory(QWidget* parent) : VQMedicalHistory(QStringLiteral("Family Medical History:"), false, parent)
{
    setObjectName(QStringLiteral("VQFamilyMedicalHistory"));
}

void VQFamilyMedicalHistory::SetPastHistory(qint16 hypertension, qint16 diabetes, qint16 asthma, qint16 cancer)
{
    SetChecks(hypertension, diabetes, asthma, cancer);
}

}  // namespace nursing::profile
