#include "registration/dialogs/frmPatientRegType.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "registration/window/RegistrationCommands.h"
#include "session/core/ProgramState.h"

frmPatientRegType::frmPatientRegType()
{
    setObjectName(QStringLiteral("frmPatientRegType"));
    setWindowTitle(QStringLiteral("Patient Registration Type"));
    auto* layout = new QVBoxLayout(this);
    Frame1 = new QGroupBox(QStringLiteral("Please select type of registration below"), this);
    layout->addWidget(Frame1);
    auto* buttons = new QVBoxLayout(Frame1);
    const bool boske = session::App().site.SiteCode == QLatin1String("BOSKE");
    const QString captions[2] = {
        boske ? QStringLiteral("ER Registration.") : QStringLiteral("New Patient || Old Patient w/ Quorix Data"),
        boske ? QStringLiteral("Manual Hospnum Creation.") : QStringLiteral("Old Patient w/ no Data"),
    };
    for (int i = 0; i < 2; ++i) {
        cmdRegType[i] = new QPushButton(captions[i], Frame1);
        cmdRegType[i]->setObjectName(QStringLiteral("cmdRegType(%1)").arg(i));
        buttons->addWidget(cmdRegType[i]);
        connect(cmdRegType[i], &QPushButton::clicked, this, [this, i] { cmdRegType_Click(i); });
    }
}

void frmPatientRegType::cmdRegType_Click(int index)
{
    const bool manual = index == 1;
    registration::OpenRegistration(manual ? QStringLiteral("M") : QStringLiteral("A"), !manual);
    close();
}
