#include "medication/frmPharmacyRequest.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "medication/PharmacyMenu.h"
#include "platform/ui/EscapeKey.h"
#include "requests/forms/frmRequestReprint.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"

using namespace medication;

namespace {

using frmPharmacyRequestForm = session::FormInstance<frmPharmacyRequest>;

}  // namespace

frmPharmacyRequest::frmPharmacyRequest()
{
    setObjectName(QStringLiteral("frmPharmacyRequest"));
    setWindowTitle(QStringLiteral("Pharmacy Menu"));
    lblPharmacy = new QLabel(QStringLiteral("Pharmacy Menu"), this);
    lblPharmacy->setObjectName(QStringLiteral("lblPharmacy"));
    lblPharmacy->setAlignment(Qt::AlignCenter);
    QFont font = lblPharmacy->font();
    font.setBold(true);
    lblPharmacy->setFont(font);
    const char* captions[] = {"", "Request Entry", "Close", "Post Returned Medicines", "Reprint Request Forms"};
    for (int index = 1; index < int(cmdRequest.size()); ++index) {
        auto* button = new QPushButton(QString::fromLatin1(captions[index]), this);
        button->setObjectName(QStringLiteral("cmdRequest(%1)").arg(index));
        button->setMinimumSize(165, 29);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, index] { cmdRequest_Click(index); });
        cmdRequest[std::size_t(index)] = button;
    }
    cmdRequest[3]->setEnabled(false);
    ui::OnEscape(*this, *cmdRequest[2]);
    new QVBoxLayout(this);
}

frmPharmacyRequest& frmPharmacyRequest::Instance()
{
    return ::frmPharmacyRequestForm::Get();
}

bool frmPharmacyRequest::Loaded()
{
    return ::frmPharmacyRequestForm::Loaded();
}

void frmPharmacyRequest::Unload()
{
    ::frmPharmacyRequestForm::Unload();
}

void frmPharmacyRequest::Form_Load()
{
    LoadHospitalSettings();
    const PharmacyMenuLayout menu = MenuLayout(SetRevenue, session::SiteSettings().PrintPHCSRequest);
    lblPharmacy->setText(menu.title);
    setWindowTitle(menu.title);
    cmdRequest[3]->setText(menu.returnsCaption);
    auto* column = static_cast<QVBoxLayout*>(layout());
    while (column->count() > 0)
        delete column->takeAt(0);
    column->addWidget(lblPharmacy);
    for (int index = 1; index < int(cmdRequest.size()); ++index)
        cmdRequest[std::size_t(index)]->setVisible(menu.buttons.contains(index));
    for (int index : menu.buttons)
        column->addWidget(cmdRequest[std::size_t(index)]);
    // As narrow as its buttons, the window's title bar cut its title to "Phar... Menu": the title, in the
    // bold a title bar uses, needs room beside the bar's icon and its three buttons too.
    const QFontMetrics title(lblPharmacy->font());
    setMinimumWidth(title.horizontalAdvance(menu.title) + 8 * title.height());
    adjustSize();
}

void frmPharmacyRequest::Form_Activate()
{
    const bool supplies = MenuLayout(SetRevenue, false).supplies;
    cmdRequest[3]->setEnabled(
        ReturnsEnabled(supplies, session::SiteSettings().IsAllowPostReturnMedicinesInER, session::App().site.SiteCode));
}

void frmPharmacyRequest::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmPharmacyRequest::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmPharmacyRequest::cmdRequest_Click(int index)
{
    modGlobals::Trap([&] {
        const bool supplies = MenuLayout(SetRevenue, false).supplies;
        PharmacyMenuLinks& links = MenuLinks();
        switch (index) {
        case 1: {
            const auto& entry = supplies ? links.SupplyEntry : links.PharmacyEntry;
            if (entry)
                entry();
            else
                ui::NotAvailableYet(QStringLiteral("Request Entry"));
            break;
        }
        case 2:
            close();
            break;
        case 3:
            if (links.Returns)
                links.Returns(supplies, IdNum);
            else
                ui::NotAvailableYet(cmdRequest[3]->text());
            break;
        case 4:
            frmRequestReprint::Show(supplies ? QStringLiteral("CS") : QStringLiteral("PH"), Chart.header, Chart.account);
            break;
        default:
            break;
        }
        // A window opened above the menu may have changed the settings the returns button follows.
        Form_Activate();
    });
}
