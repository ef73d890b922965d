#include "patients/frmListERAdmission.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "patients/ERAdmissionData.h"
#include "platform/ui/MsgBox.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/shared/Errors.h"
#include "session/shared/FormInstance.h"
#include "session/shared/GridBinding.h"
#include "session/shared/ProgramState.h"

namespace {

constexpr int kHospNumColumn = 2;
constexpr int kIdNumColumn = 3;
constexpr int kStatusColumn = 12;
const QList<int> kTwips = {1, 2500, 1000, 1000, 1000, 1000, 2000, 900, 2000, 900, 2000, 900, 1000};

}  // namespace

frmListERAdmission::frmListERAdmission()
{
    setObjectName(QStringLiteral("frmListERAdmission"));
    setWindowTitle(QStringLiteral("List of ER Patients for Admission"));
    auto* frame = new QGroupBox(this);
    mshflexList = new QTableWidget(frame);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexList->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexList->setSelectionMode(QAbstractItemView::SingleSelection);
    mshflexList->verticalHeader()->hide();
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(mshflexList);
    const QString captions[2] = {QStringLiteral("Revoke"), QStringLiteral("Exit")};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(captions[i], this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        cmdOption[i]->setAutoDefault(false);
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        buttons->addWidget(cmdOption[i]);
    }
    cmdOption[0]->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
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
    modGlobals::ClearGrid(*mshflexList, 1, {});
    mshflexList->setColumnCount(int(kTwips.size()));
    modGlobals::SetColumnWidthsInTwips(*mshflexList, kTwips);
    bool rows = false;
    modGlobals::Trap([&] {
        const db::Recordset requests = patients::AdmissionRequests();
        modGlobals::BindGrid(*mshflexList, requests, 1, 1);
        rows = !requests.IsEmpty();
    });
    mshflexList->setEnabled(rows);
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
    if (row < 0)
        return;
    const QString hospNum = modGlobals::CellText(*mshflexList, row, kHospNumColumn).trimmed();
    const QString idNum = modGlobals::CellText(*mshflexList, row, kIdNumColumn).trimmed();
    std::optional<QString> state;
    if (!modGlobals::Trap([&] { state = patients::AdmissionRequestState(idNum); }))
        return;
    if (state && *state == QLatin1String("A")) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                   QStringLiteral("Can't revoke this record. Patient is already been admitted."));
    } else if (state && state->isEmpty()) {
        const ui::Button answer = ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                                             QStringLiteral("Are you sure you want to revoke this ER Admission record?"));
        if (answer == ui::Button::Yes) {
            frmTransaction_UserValidation::Instance().Show();
            const QString user = session::App().dialogs.ValidatedEmployeeCode;
            if (user.isEmpty())
                return;
            // The revocation is committed, or rolled back, before any message is shown.
            if (modGlobals::Trap([&] { patients::RevokeAdmissionRequest(hospNum, idNum, user); }))
                ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                           QStringLiteral("Admission request successfully revoked."));
        }
    }
    LoadList();
}
