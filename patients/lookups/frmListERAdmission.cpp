#include "patients/lookups/frmListERAdmission.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "patients/lookups/ERAdmissionData.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowHelpers.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/shared/lists/GridBinding.h"
#include "session/core/ProgramState.h"

namespace {

constexpr int kAdmissionHospNumColumn = 2;
constexpr int kIdNumColumn = 3;
constexpr int kStatusColumn = 12;
const QList<int> kAdmissionTwips = {1, 2500, 1000, 1000, 1000, 1000, 2000, 900, 2000, 900, 2000, 900, 1000};

using modGlobals::VisitState;

// The box Revoke shows for a request no longer pending, found so at the click or inside its transaction.
modGlobals::GuardWords NotPendingWords(VisitState state)
{
    const QString text = state == VisitState::AdmissionAdmitted ? QStringLiteral("Can't revoke this record. Patient is already been admitted.")
                         : state == VisitState::AdmissionClosed ? QStringLiteral("This admission request was closed meanwhile. Nothing was revoked.")
                                                                : QStringLiteral("This admission request no longer exists. Nothing was revoked.");
    return {ui::Icon::Information, QStringLiteral("Notification"), text};
}

// The request still pending, as the click found it, read again under its lock after the question and the sign-in.
modGlobals::VisitGuard StillPending(const QString& idNum)
{
    modGlobals::VisitGuard guard{idNum, {}};
    for (VisitState state : {VisitState::AdmissionAdmitted, VisitState::AdmissionClosed, VisitState::AdmissionNotRequested})
        guard.Check(state, NotPendingWords(state));
    return guard;
}

void ShowNotPending(const modGlobals::GuardWords& words)
{
    ui::Notify(words.icon, words.title, words.text);
}

}  // namespace

frmListERAdmission::frmListERAdmission()
{
    setObjectName(QStringLiteral("frmListERAdmission"));
    setWindowTitle(QStringLiteral("List of ER Patients for Admission"));
    auto* frame = new QGroupBox(this);
    mshflexList = modGlobals::NewListGrid(frame, QStringLiteral("mshflexList"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(mshflexList);
    cmdOption[0] = modGlobals::CommandButton(QStringLiteral("Revoke"), QStringLiteral("cmdOption(0)"), this);
    cmdOption[1] = modGlobals::CommandButton(QStringLiteral("Exit"), QStringLiteral("cmdOption(1)"), this);
    cmdOption[0]->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(modGlobals::ButtonRow({cmdOption[0], cmdOption[1]}));
    connect(cmdOption[0], &QPushButton::clicked, this, [this] { cmdOption_Click(0); });
    connect(cmdOption[1], &QPushButton::clicked, this, [this] { cmdOption_Click(1); });
    ui::OnEscape(*this, *cmdOption[1]);
    resize(1120, 460);
    connect(mshflexList, &QTableWidget::cellClicked, this, [this] { mshflexList_Click(); });
}

frmListERAdmission& frmListERAdmission::Instance()
{
    return session::FormInstance<frmListERAdmission>::Get();
}

int frmListERAdmission::Show()
{
    return session::FormInstance<frmListERAdmission>::ShowModal([](frmListERAdmission& form) { form.LoadList(); });
}

void frmListERAdmission::LoadList()
{
    mshflexList->setEnabled(modGlobals::LoadMarkedList(*mshflexList, int(kAdmissionTwips.size()), kAdmissionTwips, &patients::AdmissionRequests));
    // The reloaded rows are not the rows last clicked: Revoke waits for a row to be picked again.
    mshflexList->setCurrentCell(-1, -1);
    cmdOption[0]->setEnabled(false);
}

void frmListERAdmission::mshflexList_Click()
{
    const int row = mshflexList->currentRow();
    cmdOption[0]->setEnabled(row >= 0 &&
                             modGlobals::CellText(*mshflexList, row, kStatusColumn).trimmed() == QLatin1String("Pending"));
}

void frmListERAdmission::cmdOption_Click(int index)
{
    if (index == 0)
        Revoke();
    else
        reject();
}

void frmListERAdmission::Revoke()
{
    const int row = mshflexList->currentRow();
    if (row < 0 || !cmdOption[0]->isEnabled()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please select a pending request to revoke."));
        return;
    }
    const QString hospNum = modGlobals::CellText(*mshflexList, row, kAdmissionHospNumColumn).trimmed();
    const QString idNum = modGlobals::CellText(*mshflexList, row, kIdNumColumn).trimmed();
    std::optional<QString> state;
    if (!modGlobals::Trap([&] { state = patients::AdmissionRequestState(idNum); }))
        return;
    if (state && *state == QLatin1String("A")) {
        ShowNotPending(NotPendingWords(VisitState::AdmissionAdmitted));
    } else if (state && state->isEmpty()) {
        const ui::Button answer = ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                                             QStringLiteral("Are you sure you want to revoke this ER Admission record?"));
        if (answer == ui::Button::Yes) {
            const QString user = frmTransaction_UserValidation::Ask().EmployeeCode;
            if (user.isEmpty())
                return;
            // The revocation is committed, or rolled back, before any message is shown; a request admitted or
            // closed during the question or the sign-in is told, and nothing is undone.
            bool refused = false;
            const bool done = modGlobals::Trap([&] {
                try {
                    patients::RevokeAdmissionRequest(StillPending(idNum), hospNum, user);
                } catch (const modGlobals::VisitRefused& refusal) {
                    refusal.Show();
                    refused = true;
                }
            });
            if (done && !refused)
                ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Admission request successfully revoked."));
        }
    } else {
        // Taken back or closed since the list was read: say so rather than only reload.
        ShowNotPending(NotPendingWords(state ? VisitState::AdmissionClosed : VisitState::AdmissionNotRequested));
    }
    LoadList();
}
