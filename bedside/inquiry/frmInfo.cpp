#include "bedside/inquiry/frmInfo.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <stdexcept>

#include "bedside/inquiry/InfoCard.h"
#include "bedside/BedsideData.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Named.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"

namespace {

using frmInfoForm = session::FormInstance<frmInfo>;

}  // namespace

frmInfo::frmInfo()
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Patient - Personal Information"));
    // A card without buttons: Esc leaves it as its close box does.
    ui::OnEscape(*this, [this] { close(); });
    lblPatient = ui::Named(new QLabel(this), QStringLiteral("lblPatient"));
    lblPatient->setAlignment(Qt::AlignCenter);
    lblPatient->setStyleSheet(QStringLiteral("background: #1f4e79; color: white; padding: 8px;"));
    QFont banner = lblPatient->font();
    banner.setBold(true);
    banner.setPointSize(banner.pointSize() + 3);
    lblPatient->setFont(banner);
    const char* captions[] = {"Hospital No.", "Admission No.", "Admission Date ", "Room No.", "Account/Company"};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        lblHopital[i] = ui::Named(new QLabel(QString::fromLatin1(captions[i]), this), QStringLiteral("lblHopital_%1").arg(i));
        lblInfo[i] = ui::Named(new QLabel(this), QStringLiteral("lblInfo_%1").arg(i));
        QFont bold = lblInfo[i]->font();
        bold.setBold(true);
        lblInfo[i]->setFont(bold);
        grid->addWidget(lblHopital[i], i, 0);
        grid->addWidget(lblInfo[i], i, 1);
    }
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPatient);
    layout->addLayout(grid);
    layout->addStretch();
    resize(420, 220);
}

frmInfo& frmInfo::Instance()
{
    return ::frmInfoForm::Get();
}

void frmInfo::Unload()
{
    ::frmInfoForm::Unload();
}

void frmInfo::Open(const bedside::ListRowValues& row, bool inPatients)
{
    frmInfo& card = Instance();
    if (!modGlobals::Trap([&] { card.Form_Load(row, inPatients); })) {
        Unload();
        return;
    }
    ui::RunModal(card);
    Unload();
}

void frmInfo::Form_Load(const bedside::ListRowValues& listRow, bool inPatients)
{
    // The row's stay as stored: the room of an admission, the account and its company.
    const std::optional<bedside::data::StayAccount> stored = bedside::data::ReadStayAccount(session::Db(), listRow.idNum, inPatients);
    if (!stored)
        throw std::runtime_error("The patient's admission or visit could not be found.");
    const bedside::StayValues stay{stored->room, stored->accountNumber, stored->company};
    const bedside::InfoCard card = bedside::PersonalInfoCard(listRow, inPatients, stay);
    lblPatient->setText(card.banner);
    for (int i = 0; i < 5; ++i)
        lblInfo[i]->setText(card.values[size_t(i)]);
}
