#include "er_record/certificate/frmMedCert.h"

#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "er_record/certificate/CertificateData.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowHelpers.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/reports/Reports.h"
#include "session/shared/database/VisitGuard.h"
#include "platform/ui/EscapeKey.h"

namespace er_record {

namespace {

QPlainTextEdit* TextFrame(QWidget* parent, QGroupBox*& frame, const QString& caption, const char* name)
{
    frame = new QGroupBox(caption, parent);
    auto* box = new QPlainTextEdit(frame);
    box->setObjectName(QLatin1String(name));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(frame))->addWidget(box);
    // A typed apostrophe becomes a backquote, as the certificate's texts have always been kept.
    modGlobals::OnKeyPress(*box, [](int& keyAscii) {
        if (keyAscii == 39)
            keyAscii = 96;
    });
    return box;
}

}  // namespace

frmMedCert::frmMedCert()
{
    setObjectName(QStringLiteral("frmMedCert"));
    setWindowTitle(QStringLiteral("Medical Certificate"));
    ui::AskBeforeDroppingTypedWork(*this, QStringLiteral("Are you sure you want to leave Medical Certificate?"));
    txtFindings = TextFrame(this, fraFindings, QStringLiteral("Diagnosis/Findings"), "txtFindings");
    txtMedications = TextFrame(this, fraMedications, QStringLiteral("Medications"), "txtMedications");
    txtRemarks = TextFrame(this, fraRemarks, QStringLiteral("Remarks"), "txtRemarks");
    cmdMedOption[0] = modGlobals::CommandButton(QStringLiteral("&Save/Print"), QStringLiteral("cmdMedOption(0)"), this);
    cmdMedOption[1] = modGlobals::CommandButton(QStringLiteral("&Close"), QStringLiteral("cmdMedOption(1)"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraFindings, 2);
    layout->addWidget(fraMedications, 2);
    layout->addWidget(fraRemarks, 1);
    layout->addLayout(modGlobals::ButtonRow({cmdMedOption[0], cmdMedOption[1]}));
    resize(640, 520);
    connect(cmdMedOption[0], &QPushButton::clicked, this, [this] { cmdMedOption_Click(0); });
    connect(cmdMedOption[1], &QPushButton::clicked, this, [this] { cmdMedOption_Click(1); });
}

frmMedCert& frmMedCert::Instance() { return session::FormInstance<frmMedCert>::Get(); }
bool frmMedCert::Loaded() { return session::FormInstance<frmMedCert>::Loaded(); }
void frmMedCert::Unload() { session::FormInstance<frmMedCert>::Unload(); }

void frmMedCert::Show(const QString& idNum, const QString& patientName)
{
    session::FormInstance<frmMedCert>::ShowModal([&](frmMedCert& form) {
        form.IdNum = idNum;
        form.PName = patientName;
        form.Form_Load();
    });
}

void frmMedCert::Form_Load()
{
    setWindowTitle(QStringLiteral("Medical Certificate - ") + PName + QStringLiteral(" (") + IdNum + u')');
    loaded_ = {};
    unread_.Clear();
    LoadMedCertRemarks();
    LoadMedCertFindings();
}

void frmMedCert::LoadMedCertRemarks()
{
    unread_.Read(QStringLiteral("Remarks"), [this] {
        if (const std::optional<QString> remarks = data::CertificateRemarks(session::Db(), IdNum)) {
            loaded_.remarks = *remarks;
            txtRemarks->setPlainText(*remarks);
        }
    });
}

void frmMedCert::LoadMedCertFindings()
{
    unread_.Read(QStringLiteral("Diagnosis/Findings and Medications"), [this] {
        if (const std::optional<data::CertificateFindings> history = data::LoadCertificateFindings(session::Db(), IdNum)) {
            loaded_.findings = history->findings;
            loaded_.medications = history->medications;
            txtFindings->setPlainText(history->findings);
            txtMedications->setPlainText(history->medications);
        }
    });
}

void frmMedCert::cmdMedOption_Click(int index)
{
    if (index == 0)
        SaveAndPrint();
    else
        reject();
}

void frmMedCert::SaveAndPrint()
{
    if (unread_.Refuses())
        return;
    const CertificateTexts typed{txtFindings->toPlainText(), txtMedications->toPlainText(), txtRemarks->toPlainText()};
    if (!modGlobals::SavedBoxesFit(CertificateBoxes(typed)))
        return;
    const QString user = frmTransaction_UserValidation::Ask().EmployeeCode;
    if (user.isEmpty())
        return;
    const MedicalCertificateValues values{IdNum, user, loaded_, typed};
    std::optional<CertificateOutcome> outcome;
    // Committed, or rolled back whole, before anything shows; an error keeps the window and what was typed.
    if (!modGlobals::TrapVisitRefusal([&] { outcome = SaveMedicalCertificate(session::Db(), values); }))
        return;
    if (*outcome != CertificateOutcome::Saved) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                   *outcome == CertificateOutcome::NoRecord ? kNoCertificateRecord : kCertificateChangedElsewhere);
        return;
    }
    loaded_ = values.typed;
    // The texts are saved; a report that cannot be opened leaves them so and keeps the window.
    if (!modGlobals::Trap([this] {
            modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(QStringLiteral("CertificateOutPatient.rpt")),
                                          {IdNum});
            modGlobals::ShowReportViewer(false, QStringLiteral("Medical Certificate"), false, true, 125);
        }))
        return;
    accept();
}

}  // namespace er_record
