#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "nursing/shared/Named.h"

#include "nursing/vitals/VitalSignsTab.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/controls/ctrlVSDateAndTime.h"

namespace nursing::vitals {

namespace {

QLineEdit* NumberBox(const QString& name)
{
    auto* box = Named(new QLineEdit, name);
    box->setMaximumWidth(70);
    return box;
}

}  // namespace

void VitalSignsTab::CreateControls()
{
    fraVitalSigns = Named(new QGroupBox(QStringLiteral("Vital Signs Data Entry")), QStringLiteral("fraVitalSigns"));
    txtBloodPressure[0] = NumberBox(QStringLiteral("txtBloodPressure(0)"));
    txtBloodPressure[1] = NumberBox(QStringLiteral("txtBloodPressure(1)"));
    txtTemperature = NumberBox(QStringLiteral("txtTemperature"));
    txtRespiratoryrate = NumberBox(QStringLiteral("txtRespiratoryrate"));
    txtPulserate = NumberBox(QStringLiteral("txtPulserate"));
    txtO2Sat = NumberBox(QStringLiteral("txtO2Sat"));
    ctrlVSDateAndTime1 = new ctrlVSDateAndTime;
    ctrlVSDateAndTime1->setObjectName(QStringLiteral("ctrlVSDateAndTime1"));
    cmdSaveVitalSign = Named(new QPushButton(QStringLiteral("&Save")), QStringLiteral("cmdSaveVitalSign"));

    auto* entry = new QGridLayout(fraVitalSigns);
    auto* pressure = new QHBoxLayout;
    pressure->addWidget(txtBloodPressure[0]);
    pressure->addWidget(new QLabel(QStringLiteral("/")));
    pressure->addWidget(txtBloodPressure[1]);
    pressure->addStretch();
    entry->addWidget(new QLabel(QStringLiteral("Blood Pressure:")), 0, 0);
    entry->addLayout(pressure, 0, 1);
    entry->addWidget(new QLabel(QStringLiteral("mmHg")), 0, 2);
    const std::pair<const char*, QLineEdit*> rows[] = {{"Temperature:", txtTemperature},
                                                        {"Respiratory Rate:", txtRespiratoryrate},
                                                        {"Pulse Rate:", txtPulserate},
                                                        {"Oxygen Saturation:", txtO2Sat}};
    const char* units[] = {"\u00B0C", "/min", "/min", "%"};
    for (int i = 0; i < 4; ++i) {
        entry->addWidget(new QLabel(QString::fromUtf8(rows[i].first)), i + 1, 0);
        entry->addWidget(rows[i].second, i + 1, 1);
        entry->addWidget(new QLabel(QString::fromUtf8(units[i])), i + 1, 2);
    }
    entry->addWidget(ctrlVSDateAndTime1, 5, 0, 1, 3);
    entry->addWidget(cmdSaveVitalSign, 6, 0, 1, 3);
    entry->setRowStretch(7, 1);

    fraMonitoringProfile =
        Named(new QGroupBox(QStringLiteral("Change Monitoring Profile")), QStringLiteral("fraMonitoringProfile"));
    cmbProfile = Named(new QComboBox, QStringLiteral("cmbProfile"));
    for (const auto& profile : MonitoringProfiles())
        cmbProfile->addItem(profile.first);
    cmbProfile->setCurrentIndex(-1);
    (new QVBoxLayout(fraMonitoringProfile))->addWidget(cmbProfile);

    mshflexProcessed3 = Named(new QTableView, QStringLiteral("mshflexProcessed(3)"));
    mshflexProcessed3->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexProcessed3->setSelectionMode(QAbstractItemView::SingleSelection);
    mshflexProcessed3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexProcessed3->verticalHeader()->hide();
    cmdEditVitalSigns = Named(new QPushButton(QStringLiteral("Edit")), QStringLiteral("cmdEditVitalSigns"));
    cmdCancelEditVitalSigns = Named(new QPushButton(QStringLiteral("Cancel")), QStringLiteral("cmdCancelEditVitalSigns"));
    cmdDeleteVitalSign = Named(new QPushButton(QStringLiteral("Delete")), QStringLiteral("cmdDeleteVitalSign"));
    cmdPrintVitalSigns = Named(new QPushButton(QStringLiteral("&Print")), QStringLiteral("cmdPrintVitalSigns"));
    cmdCancelEditVitalSigns->hide();

    auto* left = new QVBoxLayout;
    left->addWidget(fraVitalSigns);
    left->addWidget(fraMonitoringProfile);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdEditVitalSigns, cmdCancelEditVitalSigns, cmdDeleteVitalSign, cmdPrintVitalSigns})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(mshflexProcessed3, 1);
    right->addLayout(buttons);
    auto* page = new QHBoxLayout(this);
    page->addLayout(left);
    page->addLayout(right, 1);
}

void VitalSignsTab::ConnectControls()
{
    modGlobals::OnKeyPress(*txtBloodPressure[0], [this](int& key) { txtBloodPressure_KeyPress(0, key); });
    modGlobals::OnKeyPress(*txtBloodPressure[1], [this](int& key) { txtBloodPressure_KeyPress(1, key); });
    modGlobals::OnKeyPress(*txtTemperature, [this](int& key) { txtTemperature_KeyPress(key); });
    modGlobals::OnKeyPress(*txtRespiratoryrate, [this](int& key) { txtRespiratoryrate_KeyPress(key); });
    modGlobals::OnKeyPress(*txtPulserate, [this](int& key) { txtPulserate_KeyPress(key); });
    modGlobals::OnKeyPress(*txtO2Sat, [this](int& key) { txtO2Sat_KeyPress(key); });
    connect(cmdSaveVitalSign, &QPushButton::clicked, this, [this] { cmdSaveVitalSign_Click(); });
    connect(cmdEditVitalSigns, &QPushButton::clicked, this, [this] { cmdEditVitalSigns_Click(); });
    connect(cmdCancelEditVitalSigns, &QPushButton::clicked, this, [this] { cmdCancelEditVitalSigns_Click(); });
    connect(cmdDeleteVitalSign, &QPushButton::clicked, this, [this] { cmdDeleteVitalSign_Click(); });
    connect(cmdPrintVitalSigns, &QPushButton::clicked, this, [this] { cmdPrintVitalSigns_Click(); });
}

}  // namespace nursing::vitals
