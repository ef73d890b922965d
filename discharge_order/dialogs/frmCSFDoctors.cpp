#include "discharge_order/dialogs/frmCSFDoctors.h"

#include <QDir>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/codes/CodeFinder.h"
#include "discharge_order/dialogs/CSFDoctorData.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SendKeys.h"
#include "platform/ui/WindowHelpers.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/reports/Reports.h"
#include "session/shared/database/ServerClockHelpers.h"

namespace {

void Notification(ui::Icon icon, const QString& text) { ui::Notify(icon, QStringLiteral("Notification"), text); }

}  // namespace

frmCSFDoctors::frmCSFDoctors()
{
    setObjectName(QStringLiteral("frmCSFDoctors"));
    setWindowTitle(QStringLiteral("Search Doctors"));
    fraDoctors = new QGroupBox(this);
    auto* grid = new QGridLayout(fraDoctors);
    for (int i = 0; i < 2; ++i) {
        lblDoctor[i] = new QLabel(QStringLiteral("Doctor %1:").arg(i + 1), fraDoctors);
        txtRequestingDoctorCode[i] = new QLineEdit(fraDoctors);
        txtRequestingDoctorCode[i]->setObjectName(QStringLiteral("txtRequestingDoctorCode(%1)").arg(i));
        txtRequestingDoctorCode[i]->setMaximumWidth(90);
        txtRequestingDoctor[i] = new QLineEdit(fraDoctors);
        txtRequestingDoctor[i]->setObjectName(QStringLiteral("txtRequestingDoctor(%1)").arg(i));
        txtRequestingDoctor[i]->setMinimumWidth(280);
        cmdReqDoc[i] = new QPushButton(QStringLiteral("..."), fraDoctors);
        cmdReqDoc[i]->setObjectName(QStringLiteral("cmdReqDoc(%1)").arg(i));
        cmdReqDoc[i]->setAutoDefault(false);
        cmdReqDoc[i]->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(lblDoctor[i], i, 0);
        grid->addWidget(txtRequestingDoctorCode[i], i, 1);
        grid->addWidget(cmdReqDoc[i], i, 2);
        grid->addWidget(txtRequestingDoctor[i], i, 3);
        txtRequestingDoctorCode[i]->installEventFilter(this);
        modGlobals::OnKeyPress(*txtRequestingDoctorCode[i], [this, i](int& keyAscii) {
            if (keyAscii == 13) {
                keyAscii = 0;
                txtRequestingDoctorCode_Enter(i);
                return;
            }
            keyAscii = modGlobals::UpperCaseKey(keyAscii);
        });
        connect(cmdReqDoc[i], &QPushButton::clicked, this, [this, i] { cmdReqDoc_Click(i); });
    }
    cmdPrint = modGlobals::CommandButton(QStringLiteral("&Print"), QStringLiteral("cmdPrint"), this);
    cmdClose = modGlobals::CommandButton(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraDoctors);
    layout->addLayout(modGlobals::ButtonRow({cmdPrint, cmdClose}));
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
    ui::OnEscape(*this, *cmdClose);
}

frmCSFDoctors& frmCSFDoctors::Instance() { return session::FormInstance<frmCSFDoctors>::Get(); }
bool frmCSFDoctors::Loaded() { return session::FormInstance<frmCSFDoctors>::Loaded(); }
void frmCSFDoctors::Unload() { session::FormInstance<frmCSFDoctors>::Unload(); }

void frmCSFDoctors::Show(qint16 mode)
{
    session::FormInstance<frmCSFDoctors>::ShowModal([mode](frmCSFDoctors& form) { form.Mode = mode; });
}

QString frmCSFDoctors::TemplateFor(qint16 mode)
{
    return mode == 2 ? QStringLiteral("CSFCompleteWithMD.rpt") : QStringLiteral("CSFTemplateWithMD.rpt");
}

void frmCSFDoctors::TakeDoctor(int index, bool warn)
{
    CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
    if (!search.SearchListing(txtRequestingDoctorCode[index]->text().trimmed(), CodeFinder::kDoctors)) {
        if (!warn)
            Notification(ui::Icon::Information, QStringLiteral("Doctor code does not exist."));
        return;
    }
    txtRequestingDoctorCode[index]->setText(search.DoctorRecord.ResultCode);
    txtRequestingDoctor[index]->setText(search.DoctorRecord.LastName.trimmed() + QStringLiteral(", ") +
                                        search.DoctorRecord.FirstName.trimmed());
    if (warn)
        WarnOfAccreditation(index);
}

// Information only: the doctor stays in the row whatever the accreditation says.
void frmCSFDoctors::WarnOfAccreditation(int index)
{
    modGlobals::RefreshServerDate();
    const QDate expires = discharge_order::data::PHICExpireDate(session::Db(), txtRequestingDoctorCode[index]->text());
    const QString name = txtRequestingDoctor[index]->text().toUpper();
    if (!expires.isValid())
        Notification(ui::Icon::Information, QStringLiteral("Doctor ") + name + QStringLiteral(" is not PhilHealth accredited."));
    else if (expires < session::App().session.ServerNow.date())
        Notification(ui::Icon::Information, QStringLiteral("PhilHealth accreditation of doctor ") + name + QStringLiteral(" expired last ") +
                                                expires.toString(QStringLiteral("MM/dd/yyyy")) + u'.');
}

bool frmCSFDoctors::txtRequestingDoctorCode_Validate(int index)
{
    QLineEdit& name = *txtRequestingDoctor[index];
    if (txtRequestingDoctorCode[index]->text().trimmed() == QLatin1String("0")) {
        name.setEnabled(true);
        name.setFocus();
        if (!name.text().isEmpty())
            return true;
        Notification(ui::Icon::Warning, QStringLiteral("Please provide the name of the requesting doctor."));
        name.setFocus();
        return false;
    }
    name.setEnabled(false);
    modGlobals::Trap([&] { TakeDoctor(index, true); });
    return true;
}

void frmCSFDoctors::txtRequestingDoctorCode_Enter(int index)
{
    if (index == 0) {
        modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"));
        return;
    }
    txtRequestingDoctor[1]->clear();
    txtRequestingDoctorCode_Validate(1);
}

void frmCSFDoctors::cmdReqDoc_Click(int index)
{
    modGlobals::Trap([&] { TakeDoctor(index, false); });
}

void frmCSFDoctors::cmdPrint_Click()
{
    // An error keeps the window with its entries.
    modGlobals::Trap([this] {
        QVariantList values = {txtRequestingDoctor[0]->text(), txtRequestingDoctor[1]->text()};
        for (int i = 0; i < 2; ++i)
            values << discharge_order::data::PhilHealthNum(session::Db(), txtRequestingDoctorCode[i]->text()).remove(u'-');
        modGlobals::OpenCrystalReport(QDir(modGlobals::ReportsFolder()).filePath(TemplateFor(Mode)), values);
        modGlobals::ShowReportViewer(false, QStringLiteral("PhilHealth CSF Template"), false, true, 125);
        accept();
    });
}

bool frmCSFDoctors::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < 2; ++i) {
            if (watched != txtRequestingDoctorCode[i])
                continue;
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Leaving the code box for another control of this window runs its check; a message box does not.
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)
                txtRequestingDoctorCode_Validate(i);
        }
    }
    return QDialog::eventFilter(watched, event);
}
