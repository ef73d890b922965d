// The "Vital Signs" frame of tab 1, with the sepsis screening criteria in a column of their own that
// the set-up hides where the hospital does not screen.
#include <QHBoxLayout>

#include "registration/DesignHelpers.h"
#include "registration/frmRegister.h"

using namespace registration::design;

QWidget* frmRegister::BuildVitalSigns()
{
    fraVital = Frame(this, QStringLiteral("fraVital"), QStringLiteral("Vital Signs"));
    QGridLayout* grid = Grid(fraVital);
    auto addLabel = [&](int index, const QString& caption, int row, int column) {
        lblConsultation[index] = Label(fraVital, caption, Indexed("lblConsultation", index));
        grid->addWidget(lblConsultation[index], row, column);
    };
    auto addBox = [&](QLineEdit*& box, const char* name, int maxLength, int row, int column, const char* unit) {
        box = Box(fraVital, QString::fromLatin1(name), maxLength);
        box->setFixedWidth(56);
        grid->addWidget(box, row, column);
        if (*unit)
            grid->addWidget(Label(fraVital, QString::fromUtf8(unit)), row, column + 1);
    };

    // The order a nurse takes them in, which is the order Enter visits them.
    addLabel(1, QStringLiteral("BP"), 0, 0);
    {
        auto* pressure = new QHBoxLayout;
        pressure->setSpacing(2);
        txtBP[0] = Box(fraVital, Indexed("txtBP", 0), 3);
        txtBP[1] = Box(fraVital, Indexed("txtBP", 1), 3);
        txtBP[0]->setFixedWidth(40);
        txtBP[1]->setFixedWidth(40);
        pressure->addWidget(txtBP[0]);
        pressure->addWidget(Label(fraVital, QStringLiteral("/")));
        pressure->addWidget(txtBP[1]);
        grid->addLayout(pressure, 0, 1);
        grid->addWidget(Label(fraVital, QStringLiteral("mmHg")), 0, 2);
    }
    addLabel(4, QStringLiteral("Temperature"), 1, 0);
    addBox(txtTemperature, "txtTemperature", 5, 1, 1, "°C");
    addLabel(5, QStringLiteral("Pulse Rate"), 2, 0);
    addBox(txtPulse, "txtPulse", 7, 2, 1, "/min");
    addLabel(6, QStringLiteral("Resp. Rate"), 3, 0);
    addBox(txtRespiratory, "txtRespiratory", 7, 3, 1, "/min");
    addLabel(3, QStringLiteral("O2 Sat."), 0, 3);
    addBox(txtOxygenSat, "txtOxygenSat", 7, 0, 4, "");
    addLabel(0, QStringLiteral("Weight"), 1, 3);
    addBox(txtWeight, "txtWeight", 5, 1, 4, "kg.");
    // The height's label carries its unit, which the set-up writes from the site's switch.
    addLabel(2, QStringLiteral("Height              cm."), 2, 3);
    addBox(txtHeight, "txtHeight", 5, 2, 4, "");
    addLabel(7, QStringLiteral("Waist"), 3, 3);
    addBox(txtWaist, "txtWaist", 5, 3, 4, "cm.");

    chkPR = Check(fraVital, QStringLiteral("chkPR"), QStringLiteral("PR > 125 bpm"));
    chkRR = Check(fraVital, QStringLiteral("chkRR"), QStringLiteral("RR > 30 bpm"));
    chkTemp = Check(fraVital, QStringLiteral("chkTemp"), QStringLiteral("Temp > 40 °C or <= 36°C"));
    chkSBP = Check(fraVital, QStringLiteral("chkSBP"), QStringLiteral("SBP < 90 mmHg"));
    chkDBP = Check(fraVital, QStringLiteral("chkDBP"), QStringLiteral("DBP < / = 60 mmHg"));
    QCheckBox* criteria[] = {chkPR, chkRR, chkTemp, chkSBP, chkDBP};
    for (int i = 0; i < 5; ++i) {
        criteria[i]->setEnabled(false);  // only the values tick them
        grid->addWidget(criteria[i], i, 6);
    }
    chkSepsis = Check(fraVital, QStringLiteral("chkSepsis"), QStringLiteral("Severe sepsis / Septic shock "));
    grid->addWidget(chkSepsis, 5, 6);
    grid->setColumnMinimumWidth(5, 8);
    return fraVital;
}
