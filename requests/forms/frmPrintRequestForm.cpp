#include "requests/forms/frmPrintRequestForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "requests/forms/LabFormRebuild.h"
#include "requests/forms/LabRequestForm.h"
#include "requests/RequestGlobals.h"
#include "requests/forms/ReprintData.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"

namespace {
using frmPrintRequestFormForm = session::FormInstance<frmPrintRequestForm>;
}

frmPrintRequestForm::frmPrintRequestForm()
{
    setObjectName(QStringLiteral("frmPrintRequestForm"));
    setWindowTitle(QStringLiteral("Printing of Request Form"));
    const char* const texts[] = {
        "Printing of request form is now being sent to the printer. Depending on the speed of your printer, it may take a minute "
        "or two before the request form is printed.",
        "If the request form is printed, click OK.", "If the request form did not print, click REPRINT.",
        "Make sure that the printer is properly connected to the computer and is turned-on before you click the REPRINT button."};
    auto* layout = new QVBoxLayout(this);
    for (std::size_t i = 0; i < lblMessage.size(); ++i) {
        lblMessage[i] = new QLabel(QString::fromLatin1(texts[i]), this);
        lblMessage[i]->setObjectName(QStringLiteral("lblMessage_%1").arg(i));
        lblMessage[i]->setWordWrap(true);
        layout->addWidget(lblMessage[i]);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const char* const captions[] = {"OK", "REPRINT"};
    for (std::size_t i = 0; i < cmdOption.size(); ++i) {
        cmdOption[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(int(i)); });
        buttons->addWidget(cmdOption[i]);
    }
    layout->addLayout(buttons);
    resize(520, 220);
}

frmPrintRequestForm& frmPrintRequestForm::Instance()
{
    return ::frmPrintRequestFormForm::Get();
}

void frmPrintRequestForm::Show(const requests::ChartFormPatient& patient, const QString& owner, const QString& requestingDoctor)
{
    ::frmPrintRequestFormForm::ShowModal([&](frmPrintRequestForm& form) {
        form.Patient = patient;
        form.Owner = owner;
        form.RequestingDoctor = requestingDoctor;
    });
}

void frmPrintRequestForm::cmdOption_Click(int index)
{
    if (index == 1)
        modGlobals::Trap([this] { PrintLabRequestForm(); });
    accept();
}

bool frmPrintRequestForm::PrintLabRequestForm()
{
    const session::ProgramState& app = session::App();
    const requests::RequestValues& values = requests::Requests();
    const QString reference = values.RequestReferenceNum.trimmed();
    const requests::RebuiltForm rebuilt =
        requests::RebuildLabForm(requests::data::LaboratoryExamPosted(Patient.header.txtID, app.session.StationCode, reference),
                                 requests::PostedExamColumns(), Owner, Patient.accountNumber, Patient.header.stay.AttendingDoctorCode,
                                 requests::PriorityMode::Text);
    if (!rebuilt.found)
        return false;
    requests::LabFormValues form = requests::ChartPatientFormValues(Patient, rebuilt);
    form.referenceNum = reference;
    form.priority = requests::LabPriority(rebuilt.firstType);
    form.doctorName = RequestingDoctor;
    form.patientKind = Patient.inPatient ? QStringLiteral("In-Patient") : QStringLiteral("Out-Patient");
    form.user = Owner;  // the user who signed the save
    form.section = rebuilt.lastSection;
    return requests::PrintLabForm(QStringLiteral("LabRequestForm.RPT"), requests::LabRequestFormValues(form),
                                  QStringLiteral("REPRINT LABORATORY REQUEST FORM"), requests::LabFormOutput::DirectPrint);
}
