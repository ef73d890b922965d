#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "er_record/record/ReadOnlyBox.h"
#include "er_record/discharge/frmDischargeMenu.h"
#include "platform/ui/WindowHelpers.h"

namespace er_record {

void frmDischargeMenu::CreateControls()
{
    tabMenu = new QTabWidget(this);
    tabMenu->setObjectName(QStringLiteral("tabMenu"));

    auto* discharge = new QWidget(tabMenu);
    fraDischarge = new QGroupBox(QStringLiteral("Discharge Information"), discharge);
    txtADMDate = ReadOnlyBox(fraDischarge, "txtADMDate");
    txtADMTime = ReadOnlyBox(fraDischarge, "txtADMTime");
    dtpDCRDate = new QDateEdit(fraDischarge);
    dtpDCRDate->setObjectName(QStringLiteral("dtpDCR(0)"));
    dtpDCRDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpDCRDate->setCalendarPopup(true);
    dtpDCRTime = new QTimeEdit(fraDischarge);
    dtpDCRTime->setObjectName(QStringLiteral("dtpDCR(1)"));
    dtpDCRTime->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    auto* dates = new QFormLayout(fraDischarge);
    dates->addRow(QStringLiteral("Admission Date"), txtADMDate);
    dates->addRow(QStringLiteral("Admission Time"), txtADMTime);
    dates->addRow(QStringLiteral("Discharge Date"), dtpDCRDate);
    dates->addRow(QStringLiteral("Discharge Time"), dtpDCRTime);

    fraDisposition = new QGroupBox(QStringLiteral("Disposition"), discharge);
    auto* dispositions = new QVBoxLayout(fraDisposition);
    const char* const dispositionCaptions[] = {"Discharged", "Transferred", "Absconded", "Autopsied", "DAMA/HAMA", "HPR"};
    for (int i = 0; i < 6; ++i) {
        optDisposition[i] = new QRadioButton(QLatin1String(dispositionCaptions[i]), fraDisposition);
        optDisposition[i]->setObjectName(QStringLiteral("optDisposition(%1)").arg(i));
        dispositions->addWidget(optDisposition[i]);
        connect(optDisposition[i], &QRadioButton::clicked, this, [this, i] { optDisposition_Click(i); });
    }
    fraResult = new QGroupBox(QStringLiteral("Result"), discharge);
    auto* results = new QVBoxLayout(fraResult);
    const char* const resultCaptions[] = {"Recovered", "Improved", "Unimproved", "Died", "Diagnosis Only"};
    for (int i = 0; i < 5; ++i) {
        optResults[i] = new QRadioButton(QLatin1String(resultCaptions[i]), fraResult);
        optResults[i]->setObjectName(QStringLiteral("optResults(%1)").arg(i));
        results->addWidget(optResults[i]);
        connect(optResults[i], &QRadioButton::clicked, this, [this, i] { optResults_Click(i); });
    }
    results->addStretch(1);
    Label1 = new QLabel(QStringLiteral("* DAMA - Discharge Against Medical Advice      * HAMA - Home Against Medical Advice              "
                                       "* HPR     - Home per Request"),
                        discharge);
    Label1->setWordWrap(true);
    cmdOptions[0] = modGlobals::CommandButton(QStringLiteral("Save Discharge"), QStringLiteral("cmdOptions(0)"), discharge);
    cmdOptions[1] = modGlobals::CommandButton(QStringLiteral("Cancel"), QStringLiteral("cmdOptions(1)"), discharge);
    auto* dischargeGrid = new QGridLayout(discharge);
    dischargeGrid->addWidget(fraDischarge, 0, 0, 1, 2);
    dischargeGrid->addWidget(fraDisposition, 1, 0);
    dischargeGrid->addWidget(fraResult, 1, 1);
    dischargeGrid->addWidget(Label1, 2, 0, 1, 2);
    dischargeGrid->addLayout(modGlobals::ButtonRow({cmdOptions[0], cmdOptions[1]}), 3, 0, 1, 2);
    tabMenu->addTab(discharge, QStringLiteral("Discharge Patient"));

    auto* transfer = new QWidget(tabMenu);
    txtOldRoom = ReadOnlyBox(transfer, "txtOldRoom");
    txtOldStation = ReadOnlyBox(transfer, "txtOldStation");
    txtNewRoom = new QLineEdit(transfer);
    txtNewRoom->setObjectName(QStringLiteral("txtNewRoom"));
    txtNewStation = ReadOnlyBox(transfer, "txtNewStation");
    dtpTimeTransfer = new QTimeEdit(transfer);
    dtpTimeTransfer->setObjectName(QStringLiteral("dtpTimeTransfer"));
    dtpTimeTransfer->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    cmdTransfer[0] = modGlobals::CommandButton(QStringLiteral("Save New Room"), QStringLiteral("cmdTransfer(0)"), transfer);
    cmdTransfer[1] = modGlobals::CommandButton(QStringLiteral("Cancel"), QStringLiteral("cmdTransfer(1)"), transfer);
    auto* rooms = new QFormLayout;
    rooms->addRow(QStringLiteral("Old Room Number  "), txtOldRoom);
    rooms->addRow(QStringLiteral("Old Station            "), txtOldStation);
    rooms->addRow(QStringLiteral("New Room Number "), txtNewRoom);
    rooms->addRow(QStringLiteral("New Station           "), txtNewStation);
    rooms->addRow(QStringLiteral("Time Transferrred  "), dtpTimeTransfer);
    auto* transferLayout = new QVBoxLayout(transfer);
    transferLayout->addLayout(rooms);
    transferLayout->addStretch(1);
    transferLayout->addLayout(modGlobals::ButtonRow({cmdTransfer[0], cmdTransfer[1]}));
    tabMenu->addTab(transfer, QStringLiteral("Room Transfer"));

    (new QVBoxLayout(this))->addWidget(tabMenu);
    resize(560, 480);
    for (int i = 0; i < 2; ++i) {
        connect(cmdOptions[i], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
        connect(cmdTransfer[i], &QPushButton::clicked, this, [this, i] { cmdTransfer_Click(i); });
    }
}

}  // namespace er_record
