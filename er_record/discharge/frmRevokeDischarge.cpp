#include "er_record/discharge/frmRevokeDischarge.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/personfinder/PersonFinder.h"
#include "er_record/discharge/DischargeData.h"
#include "er_record/discharge/ERDischargeRevocation.h"
#include "patients/list/frmSearch.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowHelpers.h"
#include "session/checks/ValueConversions.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/lookups/OwnRecords.h"
#include "session/settings/clsParameters.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/shared/VisitWindows.h"

namespace er_record {

namespace {

void TellRevoke(const QString& text) { ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), text); }

}  // namespace

frmRevokeDischarge::frmRevokeDischarge()
{
    setObjectName(QStringLiteral("frmRevokeDischarge"));
    setWindowTitle(QStringLiteral("Revoke ER Discharge Record"));
    const char* const captions[] = {"Revoke ER Discharge Record", "Enter OPD # :", "Hospital # :", "Name :", "ADM. Date :", "DCR. Date :"};
    for (int i = 0; i < 10; ++i) {
        lblHeading[i] = new QLabel(i < 6 ? QString::fromLatin1(captions[i]) : QString(), this);
        lblHeading[i]->setObjectName(QStringLiteral("lblHeading(%1)").arg(i));
    }
    QFont heading = lblHeading[0]->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    lblHeading[0]->setFont(heading);
    for (int i = 6; i < 10; ++i) {
        lblHeading[i]->setFrameShape(QFrame::Panel);
        lblHeading[i]->setFrameShadow(QFrame::Sunken);
        lblHeading[i]->setMinimumWidth(300);
    }
    txtIDNum = new QLineEdit(this);
    txtIDNum->setObjectName(QStringLiteral("txtIDNum"));
    cmdRevoke[0] = modGlobals::CommandButton(QStringLiteral("Revoke"), QStringLiteral("cmdRevoke(0)"), this);
    cmdRevoke[1] = modGlobals::CommandButton(QStringLiteral("Exit"), QStringLiteral("cmdRevoke(1)"), this);

    auto* grid = new QGridLayout;
    grid->addWidget(lblHeading[1], 0, 0);
    grid->addWidget(txtIDNum, 0, 1);
    for (int row = 1; row <= 4; ++row) {
        grid->addWidget(lblHeading[row + 1], row, 0);
        grid->addWidget(lblHeading[row + 5], row, 1);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading[0]);
    layout->addLayout(grid);
    layout->addLayout(modGlobals::ButtonRow({cmdRevoke[0], cmdRevoke[1]}));

    modGlobals::OnKeyPress(*txtIDNum, [this](int& keyAscii) {
        if (keyAscii != 13)
            return;
        keyAscii = 0;
        txtIDNum_Enter();
    });
    // An edited entry is no longer the visit shown: Revoke waits for the next look-up.
    connect(txtIDNum, &QLineEdit::textChanged, this, [this] { cmdRevoke[0]->setEnabled(false); });
    connect(cmdRevoke[0], &QPushButton::clicked, this, [this] { cmdRevoke_Click(0); });
    connect(cmdRevoke[1], &QPushButton::clicked, this, [this] { cmdRevoke_Click(1); });
    ui::OnEscape(*this, *cmdRevoke[1]);
}

frmRevokeDischarge& frmRevokeDischarge::Instance() { return session::FormInstance<frmRevokeDischarge>::Get(); }
bool frmRevokeDischarge::Loaded() { return session::FormInstance<frmRevokeDischarge>::Loaded(); }
void frmRevokeDischarge::Unload() { session::FormInstance<frmRevokeDischarge>::Unload(); }

void frmRevokeDischarge::Show(const session::Approval& approval)
{
    session::FormInstance<frmRevokeDischarge>::ShowModal([&approval](frmRevokeDischarge& form) { form.Form_Load(approval); });
}

void frmRevokeDischarge::Form_Load(const session::Approval& approval)
{
    approval_ = approval;
    Reset();
}

void frmRevokeDischarge::Reset()
{
    txtIDNum->clear();
    for (int i = 6; i < 10; ++i)
        lblHeading[i]->setText(QStringLiteral(" "));
    idNum_.clear();
    hospNum_.clear();
    cmdRevoke[0]->setEnabled(false);
}

void frmRevokeDischarge::NotFound()
{
    Reset();
    TellRevoke(NoRecordWords().text);
}

void frmRevokeDischarge::txtIDNum_Enter()
{
    const QString typed = txtIDNum->text();
    const QString idNum = typed.trimmed();
    if (idNum.isEmpty()) {
        TellRevoke(QStringLiteral("Please enter admission number to revoke discharge record."));
        return;
    }
    bool found = false;
    const bool finished = modGlobals::Trap([&] {
        if (!search_)
            search_ = session::NewPatientSearch();
        PersonFinder::OutPatientVisit& visit = search_->PatientClass.clsOutPatient;
        found = data::IsERVisitDischarged(session::Db(), idNum) && visit.OpenOutPatient(typed);
        if (!found)
            return;
        visit.Refresh();
        lblHeading[6]->setText(u' ' + visit.HospitalNumber);
        lblHeading[7]->setText(QStringLiteral("  ") + visit.Patient.FirstName + u' ' + visit.Patient.MiddleName + u' ' +
                               visit.Patient.LastName);
        lblHeading[8]->setText(u' ' + modGlobals::checks::UsDateTime(visit.AdmissionDate));
        lblHeading[9]->setText(u' ' + modGlobals::checks::UsDateTime(visit.DischargeDate));
        idNum_ = idNum;
        hospNum_ = visit.HospitalNumber.trimmed();
        cmdRevoke[0]->setEnabled(true);
    });
    if (finished && !found)
        NotFound();
}

void frmRevokeDischarge::cmdRevoke_Click(int index)
{
    if (index == 0)
        Revoke();
    else
        reject();
}

void frmRevokeDischarge::Revoke()
{
    if (idNum_.isEmpty() || !cmdRevoke[0]->isEnabled())
        return;
    const bool refuseAdmitted = session::Switches().ValidAdmRevokeAdm();
    bool admitted = false;
    if (refuseAdmitted && !modGlobals::Trap([&] { admitted = data::IsAdmittedFromVisit(session::Db(), idNum_, hospNum_); }))
        return;
    if (admitted) {
        TellRevoke(AlreadyAdmittedWords().text);
        reject();
        return;
    }
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                   QStringLiteral("Are you sure you want to revoke this ER discharge record?")) != ui::Button::Yes)
        return;
    std::optional<modGlobals::VisitRefused> refused;
    // Committed, or rolled back whole, before any box shows; an error keeps the window as it is.
    const bool finished = modGlobals::Trap([&] {
        modGlobals::RefreshServerDate();
        try {
            RevokeERDischarge(session::Db(), {hospNum_, idNum_, approval_.EmployeeCode, session::App().session.ServerNow, refuseAdmitted});
        } catch (const modGlobals::VisitRefused& refusal) {
            refused = refusal;
        }
    });
    if (!finished)
        return;
    if (refused) {
        // Gone, or no longer discharged: nothing is left here to revoke. Admitted: the window closes.
        if (refused->State() == modGlobals::VisitState::AdmittedFromVisit) {
            refused->Show();
            reject();
        } else {
            Reset();
            refused->Show();
        }
        return;
    }
    TellRevoke(QStringLiteral("ER discharge record successfully revoked."));
    session::CloseVisitWindows(idNum_);
    if (frmSearch::Loaded())
        frmSearch::Reload();
    accept();
}

}  // namespace er_record
