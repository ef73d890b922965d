// The "Vital Signs" frame of tab 1, with the sepsis screening criteria in a column of their own that
// the set-up hides where the hospital does not screen.
#include <QHBoxLayout>

#include "registration/window/DesignHelpers.h"
#include "registration/window/frmRegister.h"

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
    const struct {
        int labelIndex;
        const char* caption;
        QLineEdit** box;
        const char* name;
        int maxLength;
        int row;
        int column;
        const char* unit;
    } values[] = {
        {4, "Temperature", &txtTemperature, "txtTemperature", 5, 1, 0, "°C"},
        {5, "Pulse Rate", &txtPulse, "txtPulse", 7, 2, 0, "/min"},
        {6, "Resp. Rate", &txtRespiratory, "txtRespiratory", 7, 3, 0, "/min"},
        {3, "O2 Sat.", &txtOxygenSat, "txtOxygenSat", 7, 0, 3, ""},
        {0, "Weight", &txtWeight, "txtWeight", 5, 1, 3, "kg."},
        // The height's label carries its unit, which the set-up writes from the site's switch.
        {2, "Height              cm.", &txtHeight, "txtHeight", 5, 2, 3, ""},
        {7, "Waist", &txtWaist, "txtWaist", 5, 3, 3, "cm."},
    };
    for (const auto& v : values) {
        addLabel(v.labelIndex, QString::fromLatin1(v.caption), v.row, v.column);
        addBox(*v.box, v.name, v.maxLength, v.row, v.column + 1, v.unit);
    }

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
