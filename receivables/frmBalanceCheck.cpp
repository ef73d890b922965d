#include "receivables/frmBalanceCheck.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "receivables/ReceivablesData.h"
#include "receivables/ReceivablesGlobals.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/reports/Reports.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

frmBalanceCheck::frmBalanceCheck()
{
    setObjectName(QStringLiteral("frmBalanceCheck"));
    setWindowTitle(QStringLiteral("Unpaid Bill Detected"));

    lblPatientname = new QLabel(this);
    lblPatientname->setObjectName(QStringLiteral("lblPatientname"));
    QFont nameFont = lblPatientname->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.3);
    lblPatientname->setFont(nameFont);
    lblPatientname->setAlignment(Qt::AlignCenter);

    Label1 = new QLabel(QStringLiteral("Computer record shows that the patient has an unpaid bill. PLEASE NOTIFY BILLING "
                                       "SECTION.           Do you wish to continue registration?"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);

    Command1 = new QPushButton(QStringLiteral("&Yes"), this);
    Command2 = new QPushButton(QStringLiteral("&No"), this);
    Command3 = new QPushButton(QStringLiteral("&Print Balance"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command3);
    buttons->addStretch();
    int index = 1;
    for (QPushButton* button : {Command1, Command2, Command3}) {
        button->setObjectName(QStringLiteral("Command%1").arg(index++));
        button->setAutoDefault(false);
    }
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPatientname);
    layout->addWidget(Label1);
    layout->addLayout(buttons);
    setMinimumWidth(460);
}

frmBalanceCheck& frmBalanceCheck::Instance()
{
    return session::FormInstance<frmBalanceCheck>::Get();
}

bool frmBalanceCheck::Loaded()
{
    return session::FormInstance<frmBalanceCheck>::Loaded();
}

void frmBalanceCheck::Unload()
{
    session::FormInstance<frmBalanceCheck>::Unload();
}

void frmBalanceCheck::ShowFor(const QString& patientName, const QString& hospNum)
{
    frmBalanceCheck& window = Instance();
    if (!window.Form_Load(hospNum)) {
        Unload();
        return;
    }
    window.lblPatientname->setText(patientName);
    ui::RunModal(window);
    Unload();
}

bool frmBalanceCheck::Form_Load(const QString& hospNum)
{
    hospNum_ = hospNum;
    const bool read = modGlobals::Trap([this] {
        const receivables::data::PatientNameAndAddress patient = receivables::data::ReadPatientNameAndAddress(hospNum_);
        patientName_ = patient.name;
        patientAddress_ = patient.address;
    });
    lblPatientname->setText(patientName_);
    Command3->setVisible(!session::Switches().DontShowPrintbalance());
    return read;
}

void frmBalanceCheck::Command1_Click()
{
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QCoreApplication::applicationName(),
                   QStringLiteral("Are you sure you want to allow registration for this patient?")) != ui::Button::Yes)
        return;
    const QString employee = frmTransaction_UserValidation::Ask().EmployeeCode.trimmed();
    if (employee.isEmpty())
        return;
    // The permission is logged before the flag is set: an approval the server did not keep lets nobody in.
    const bool logged = modGlobals::Trap([&] { receivables::data::SaveAdmitWithBalanceLog(hospNum_, employee); });
    if (!logged)
        return;
    receivables::Receivables().AllowRegistrationWithBalance = true;
    accept();
}

void frmBalanceCheck::Command2_Click()
{
    receivables::Receivables().AllowRegistrationWithBalance = false;
    reject();
}

void frmBalanceCheck::Command3_Click()
{
    modGlobals::Trap([this] {
        modGlobals::OpenCrystalReport(modGlobals::ReportsFolder() + QStringLiteral("/ConfinementBalances.rpt"),
                                      {hospNum_, patientName_, patientAddress_, QStringLiteral("false"), QString(),
                                       session::App().site.HospitalAddress});
        modGlobals::ShowReportViewer(false, QStringLiteral("Balance Check Report"), false, true, 125);
    });
}
