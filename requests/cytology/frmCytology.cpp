#include "requests/cytology/frmCytology.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/login/CurrentUser.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Named.h"
#include "platform/ui/SendKeys.h"
#include "requests/cytology/CytologyData.h"
#include "session/shared/database/VisitGuard.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/reports/Reports.h"
#include "platform/ui/EscapeKey.h"

namespace requests {

using ui::Named;

namespace {

QString Backquoted(const QPlainTextEdit* box)
{
    return box->toPlainText().replace(QLatin1Char('\''), QLatin1Char('`'));
}

}  // namespace

frmCytology::frmCytology()
{
    CreateControls();
    connect(cboFormType, &QComboBox::activated, this, [this](int index) { ShowFormTypeFrame(index); });
    connect(PreCytology, &QCheckBox::clicked, this, [this] { PreCytology_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    modGlobals::OnKeyPress(*txtIDNum, [](int& key) { key = modGlobals::UpperCaseKey(key); });
    // Enter in the lists and the check box moves on to the next field.
    for (QWidget* control : std::initializer_list<QWidget*>{cboFormType, cboPatientType, PreCytology})
        modGlobals::OnKeyPress(*control, [](int& key) {
            if (key == 13) {
                key = 0;
                modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"));
            }
        });
}

void frmCytology::Open(const QString& idNum, bool editMode)
{
    frmCytology window;
    window.EditMode = editMode;
    window.Form_Load();
    window.txtIDNum->setText(idNum);
    ui::RunModal(window);
}

void frmCytology::CreateControls()
{
    setObjectName(QStringLiteral("frmCytology"));
    setWindowTitle(QStringLiteral(" "));
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave the Cytology Request?"));
    const auto line = [this](QWidget* parent, const char* name) { return Named(new QLineEdit(parent), QLatin1String(name)); };
    const auto text = [](QWidget* parent, const char* name) {
        auto* box = Named(new QPlainTextEdit(parent), QLatin1String(name));
        box->setTabChangesFocus(true);
        box->setMaximumHeight(54);
        return box;
    };
    auto* upper = new QGroupBox(this);
    auto* upperRow = new QHBoxLayout(upper);
    cboFormType = Named(new QComboBox(upper), QStringLiteral("cboFormType"));
    upperRow->addWidget(cboFormType, 1);
    fraPatient = Named(new QGroupBox(upper), QStringLiteral("fraPatient"));
    auto* patientRow = new QHBoxLayout(fraPatient);
    cboPatientType = Named(new QComboBox(fraPatient), QStringLiteral("cboPatientType"));
    txtIDNum = line(fraPatient, "txtIDNum");
    patientRow->addWidget(new QLabel(QStringLiteral("Patient Type:"), fraPatient));
    patientRow->addWidget(cboPatientType);
    patientRow->addWidget(new QLabel(QStringLiteral("Adm. # / Last Name:"), fraPatient));
    patientRow->addWidget(txtIDNum);
    upperRow->addWidget(fraPatient, 2);

    fraDemoGraphics = Named(new QGroupBox(this), QStringLiteral("fraDemoGraphics"));
    auto* demo = new QFormLayout(fraDemoGraphics);
    txtControlNum = line(fraDemoGraphics, "txtControlNum");
    txthospNum = line(fraDemoGraphics, "txthospNum");
    txtName = line(fraDemoGraphics, "txtName");
    txtAge = line(fraDemoGraphics, "txtAge");
    txtSex = line(fraDemoGraphics, "txtSex");
    txtRoom = line(fraDemoGraphics, "txtRoom");
    txtWard = line(fraDemoGraphics, "txtWard");
    txtdrID = line(fraDemoGraphics, "txtdrID");
    txtdrName = line(fraDemoGraphics, "txtdrName");
    txtCompany = line(fraDemoGraphics, "txtCompany");
    txtControlNum->setReadOnly(true);
    demo->addRow(QStringLiteral("Control #:"), txtControlNum);
    demo->addRow(QStringLiteral("Hosp. #:"), txthospNum);
    demo->addRow(QStringLiteral("Name:"), txtName);
    auto* ageSex = new QHBoxLayout;
    ageSex->addWidget(txtAge);
    ageSex->addWidget(new QLabel(QStringLiteral("Sex:"), fraDemoGraphics));
    ageSex->addWidget(txtSex);
    demo->addRow(QStringLiteral("Age:"), ageSex);
    auto* roomWard = new QHBoxLayout;
    roomWard->addWidget(txtRoom);
    roomWard->addWidget(new QLabel(QStringLiteral("Ward:"), fraDemoGraphics));
    roomWard->addWidget(txtWard);
    demo->addRow(QStringLiteral("Room:"), roomWard);
    auto* doctor = new QHBoxLayout;
    txtdrID->setMaximumWidth(80);
    doctor->addWidget(txtdrID);
    doctor->addWidget(txtdrName, 1);
    demo->addRow(QStringLiteral("Physician:"), doctor);
    demo->addRow(QStringLiteral("Company:"), txtCompany);

    fraCytology = Named(new QGroupBox(this), QStringLiteral("fraCytology"));
    auto* cytology = new QFormLayout(fraCytology);
    cytology->setRowWrapPolicy(QFormLayout::WrapAllRows);
    txtSpecimen = text(fraCytology, "txtSpecimen");
    txtHistory = text(fraCytology, "txtHistory");
    txtXRFindings = text(fraCytology, "txtXRFindings");
    txtImpression = text(fraCytology, "txtImpression");
    txtRemarks = text(fraCytology, "txtRemarks");
    PreCytology = Named(new QCheckBox(QStringLiteral("Previous Cytology"), fraCytology), QStringLiteral("PreCytology"));
    dtpPreCytology = Named(new QDateEdit(fraCytology), QStringLiteral("dtpPreCytology"));
    dtpPreCytology->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpPreCytology->setEnabled(false);
    cytology->addRow(QStringLiteral("Specimen"), txtSpecimen);
    cytology->addRow(QStringLiteral("Brief Clinical History"), txtHistory);
    cytology->addRow(QStringLiteral("X-Ray Findings"), txtXRFindings);
    cytology->addRow(QStringLiteral("Clinical Impression"), txtImpression);
    cytology->addRow(QStringLiteral("Remarks"), txtRemarks);
    auto* previous = new QHBoxLayout;
    previous->addWidget(PreCytology);
    previous->addWidget(new QLabel(QStringLiteral("Date:"), fraCytology));
    previous->addWidget(dtpPreCytology);
    previous->addStretch(1);
    cytology->addRow(previous);

    fraSurgical = Named(new QGroupBox(this), QStringLiteral("fraSurgical"));
    auto* surgical = new QFormLayout(fraSurgical);
    surgical->setRowWrapPolicy(QFormLayout::WrapAllRows);
    const std::pair<const char*, QPlainTextEdit**> surgicalBoxes[] = {
        {"Source of Tissue:", &txtTissue},
        {"Type of Operation:", &txtOperationType},
        {"Findings of Operation:", &txtOperationFindings},
        {"Previous Operation/s:", &txtPreOperartion},
        {"Previous Radiation therapy and dates:", &txtPrexrDate},
        {"Menstrual History:", &txtMestrualHistory},
        {"Pertinet Clinical Data(Past dieseases, Present illness, and duration):", &txtPastDieseases},
        {"Clinical Diagnosis:", &txtClincalDiag},
        {"Any questions desired to be answered by pathological examination:", &txtQuestions},
    };
    const char* names[] = {"txtTissue", "txtOperationType", "txtOperationFindings", "txtPreOperartion", "txtPrexrDate",
                           "txtMestrualHistory", "txtPastDieseases", "txtClincalDiag", "txtQuestions"};
    for (std::size_t i = 0; i < std::size(surgicalBoxes); ++i) {
        *surgicalBoxes[i].second = text(fraSurgical, names[i]);
        surgical->addRow(QLatin1String(surgicalBoxes[i].first), *surgicalBoxes[i].second);
    }

    auto* controls = Named(new QGroupBox(this), QStringLiteral("fraControls"));
    auto* buttons = new QHBoxLayout(controls);
    cmdSave = Named(new QPushButton(QStringLiteral("Save and Print"), controls), QStringLiteral("cmdSave"));
    cmdClose = Named(new QPushButton(QStringLiteral("Close"), controls), QStringLiteral("cmdClose"));
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);

    auto* body = new QHBoxLayout;
    body->addWidget(fraDemoGraphics, 1);
    auto* forms = new QVBoxLayout;
    forms->addWidget(fraCytology);
    forms->addWidget(fraSurgical);
    body->addLayout(forms, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(upper);
    layout->addLayout(body, 1);
    layout->addWidget(controls);
    resize(980, 640);
}

void frmCytology::Form_Load()
{
    cboPatientType->clear();
    cboPatientType->addItems({QStringLiteral("Walk In Patients"), QStringLiteral("OPD/Regular Patients"), QStringLiteral("Confined Patients")});
    cboPatientType->setCurrentIndex(2);
    cboPatientType->setEnabled(false);
    cboFormType->clear();
    cboFormType->addItems({QStringLiteral("Cytology Examination Request"), QStringLiteral("Surgical Pathology Consultation Request")});
    cboFormType->setCurrentIndex(0);
    ShowFormTypeFrame(0);
    if (EditMode) {
        fraPatient->setEnabled(false);
        txtControlNum->setReadOnly(false);
        txtControlNum->setFocus();
    }
    cmdSave->setEnabled(true);
}

void frmCytology::ShowFormTypeFrame(int index)
{
    if (index != 0 && index != 1)
        return;
    fraCytology->setVisible(index == 0);
    fraSurgical->setVisible(index == 1);
    (index == 0 ? fraCytology : fraSurgical)->setEnabled(true);
}

void frmCytology::PreCytology_Click()
{
    dtpPreCytology->setEnabled(PreCytology->isChecked());
}

void frmCytology::cmdSave_Click()
{
    // A failed save keeps the window and what was typed; nothing of it reached the laboratory. So does a
    // registration revoked at another workstation since the form was opened, told in the guard's words.
    modGlobals::Trap([this] {
        try {
            if (!fraCytology->isHidden())
                SaveCytologyRequest();
            else
                SaveSurgicalRequest();
        } catch (const modGlobals::VisitRefused& refused) {
            refused.Show();
        }
    });
}

void frmCytology::SaveCytologyRequest()
{
    const QStringList values{txtIDNum->text(),         txthospNum->text(),        txtRoom->text(),
                             Backquoted(txtSpecimen),  Backquoted(txtHistory),    Backquoted(txtXRFindings),
                             Backquoted(txtImpression), Backquoted(txtRemarks)};
    if (!modGlobals::SavedBoxesFit(data::TissueBoxes(data::TissueForm::Cytology, values)))
        return;
    txtControlNum->setText(data::SaveTissueRequest(session::Db(), data::TissueForm::Cytology, values, txtControlNum->text()));
    PrintRequestForm(1);
}

void frmCytology::SaveSurgicalRequest()
{
    QStringList values{txtIDNum->text(), txthospNum->text(), txtRoom->text()};
    for (const QPlainTextEdit* box : {txtTissue, txtOperationType, txtOperationFindings, txtPreOperartion, txtPrexrDate, txtMestrualHistory,
                                      txtPastDieseases, txtClincalDiag, txtQuestions})
        values << Backquoted(box);
    if (!modGlobals::SavedBoxesFit(data::TissueBoxes(data::TissueForm::Surgical, values)))
        return;
    txtControlNum->setText(data::SaveTissueRequest(session::Db(), data::TissueForm::Surgical, values, txtControlNum->text()));
    PrintRequestForm(2);
}

void frmCytology::PrintRequestForm(int form)
{
    const session::ProgramState& app = session::App();
    // The form prints the patient typed on it, not whoever the Patient List last picked.
    const QVariantList values{app.session.CurrentUser->EmployeeName(), app.site.HospitalAddress, QString(), txthospNum->text(),
                              txtdrName->text(), txtControlNum->text()};
    const QString file = form == 1 ? QStringLiteral("LabRequestForm_Cytology.rpt") : QStringLiteral("LabRequestForm_Surgical.rpt");
    modGlobals::Trap([&] {
        modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(file), values);
        modGlobals::ShowReportViewer(false, QStringLiteral("Cytology Request Form"), false, false, 125);
    });
}

}  // namespace requests
