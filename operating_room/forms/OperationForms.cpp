#include "operating_room/forms/OperationForms.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/codes/CodeFinder.h"
#include "patients/list/PatientPick.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowHelpers.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/reports/Reports.h"
#include "session/shared/MdiHost.h"

ER_PICK_OPENER(OperationForms)

namespace operating_room {

namespace {

// An OR or ER item's name picked through the code search; nothing when the list closed without a pick.
std::optional<QString> PickItem(const QString& section, const QString& searchText)
{
    auto& search = session::App().components.CodeSearch;
    if (!search)
        throw std::runtime_error("The code search component is not available.");
    search->SearchMode = true;
    search->OtherSectionID = section;
    if (!search->SearchListing(searchText, CodeFinder::kOtherRevenues))
        return std::nullopt;
    return search->OtherRevenueRecord.OtherRevenue;
}

// Opens the template with the values and shows it in a viewer of its own, at 125%.
void PrintForm(const QString& report, const QVariantList& values, const QString& caption)
{
    modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(report), values);
    modGlobals::ShowReportViewer(false, caption, false, false, 125);
}

const char* const kConsentCaption = "Consent to Special Treatment Procedure";

QPushButton* Button(const QString& caption, const QString& name, QWidget* parent)
{
    return modGlobals::CommandButton(caption, name, parent);
}

}  // namespace

frmConsentSpecialTreatment::frmConsentSpecialTreatment()
{
    setObjectName(QStringLiteral("frmConsentSpecialTreatment"));
    setWindowTitle(QLatin1String(kConsentCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* frame = new QGroupBox(QStringLiteral("Name of Treatment or Procedure"), this);
    txtAdmNum = new QLineEdit(this);
    txtAdmNum->setObjectName(QStringLiteral("txtAdmNum"));
    txtAdmNum->hide();
    txtDesc = new QLineEdit(frame);
    txtDesc->setObjectName(QStringLiteral("txtDesc"));
    txtDesc->setMinimumWidth(380);
    const QStringList captions = {QStringLiteral("Ok"), QStringLiteral("Cancel"), QStringLiteral("Search")};
    for (int i = 0; i < 3; ++i) {
        cmdBut[std::size_t(i)] = Button(captions[i], QStringLiteral("cmdBut(%1)").arg(i), frame);
        connect(cmdBut[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdBut_Click(i); });
    }
    auto* box = new QHBoxLayout;
    box->addWidget(txtDesc, 1);
    box->addWidget(cmdBut[2]);
    auto* inner = new QVBoxLayout(frame);
    inner->addLayout(box);
    inner->addLayout(modGlobals::ButtonRow({cmdBut[0], cmdBut[1]}));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
}

frmConsentSpecialTreatment& frmConsentSpecialTreatment::Instance() { return session::FormInstance<frmConsentSpecialTreatment>::Get(); }

void frmConsentSpecialTreatment::Show(const QString& idNum, const QString& patientName)
{
    frmConsentSpecialTreatment& form = Instance();
    form.txtAdmNum->setText(idNum);
    const QString caption = QLatin1String(kConsentCaption);
    form.setWindowTitle(idNum.trimmed().isEmpty()
                            ? caption
                            : caption + QStringLiteral(" - ") + patientName.trimmed() + QStringLiteral(" (") + idNum.trimmed() + u')');
    session::ShowMdiChild(&form);
}

void frmConsentSpecialTreatment::cmdBut_Click(int index)
{
    // A missing template or a report that fails is told, and the window stays for another try.
    modGlobals::Trap([&] {
        switch (index) {
        case 0:
            PrintForm(QStringLiteral("ConsentToSpecialTreatmentProcedure.rpt"), {txtAdmNum->text().trimmed(), txtDesc->text().trimmed()},
                      QStringLiteral("Authorization Form"));
            break;
        case 1:
            close();
            break;
        case 2:
            if (const std::optional<QString> item = PickItem(QStringLiteral("OR"), QString()))
                txtDesc->setText(*item);
            break;
        default:
            break;
        }
    });
}

frmOPDMinorProc::frmOPDMinorProc()
{
    setObjectName(QStringLiteral("frmOPDMinorProc"));
    setWindowTitle(QStringLiteral("OPD Minor Procedure Form"));
    setAttribute(Qt::WA_DeleteOnClose);
    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtCode->setMinimumWidth(320);
    const QStringList captions = {QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Search")};
    for (int i = 0; i < 3; ++i) {
        cmdButton[std::size_t(i)] = Button(captions[i], QStringLiteral("cmdButton(%1)").arg(i), this);
        connect(cmdButton[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
    }
    auto* entry = new QHBoxLayout;
    entry->addWidget(new QLabel(QStringLiteral("Enter Procedure:"), this));
    entry->addWidget(txtCode, 1);
    entry->addWidget(cmdButton[2]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addLayout(modGlobals::ButtonRow({cmdButton[0], cmdButton[1]}));
}

frmOPDMinorProc& frmOPDMinorProc::Instance() { return session::FormInstance<frmOPDMinorProc>::Get(); }

void frmOPDMinorProc::cmdButton_Click(int index)
{
    modGlobals::Trap([&] {
        switch (index) {
        case 0: {
            // The visit the form was shown for, whatever the Patient List shows now; without one there is
            // no visit to print.
            const QString idNum = stay_.IdNum;
            if (idNum.trimmed().isEmpty()) {
                ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please select patient first."));
                return;
            }
            PrintForm(QStringLiteral("MinorProcedureDataSheet.rpt"), {idNum}, QStringLiteral("OPD Minor Procedure Sheet"));
            break;
        }
        case 1:
            close();
            break;
        case 2:
            if (const std::optional<QString> item = PickItem(QStringLiteral("ER"), txtCode->text().trimmed()))
                txtCode->setText(*item);
            break;
        default:
            break;
        }
    });
}

void mnuConsentSpecialTreatment_Click()
{
    modGlobals::Trap([] {
        const session::StayValues patient = patients::PickedStay(session::openers::OperationForms::Key());
        frmConsentSpecialTreatment::Show(patient.IdNum, patient.PatientName);
    });
}

void ShowOPDMinorProcedureForm(const session::StayValues& stay)
{
    modGlobals::Trap([&] {
        frmOPDMinorProc& form = frmOPDMinorProc::Instance();
        form.stay_ = stay;
        session::ShowMdiChild(&form);
    });
}

}  // namespace operating_room
