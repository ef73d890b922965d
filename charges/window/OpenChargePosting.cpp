#include "charges/window/OpenChargePosting.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "charges/window/ChargeData.h"
#include "charges/window/PostedChargesModel.h"
#include "charges/window/frmCharge.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/RequestChecks.h"
#include "session/lookups/PatientLookups.h"
#include "session/shared/MdiHost.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"

namespace charges {

namespace {

modGlobals::GuardWords ClearedWords()
{
    return {ui::Icon::Information, QStringLiteral("Notification"),
            QStringLiteral("Patient is already cleared by (ER Department). If you have charges to make, notify the "
                           "Billing staff immediately for further instructions.")};
}

modGlobals::GuardWords CashClassWords()
{
    return {ui::Icon::Warning, QStringLiteral("Notification"),
            QStringLiteral("The patient's OPD registration is tag as OPD Cash. Please use the Cash Assessment Entry option to enter "
                           "charges.")};
}

// Cash basis and the cash class send a visit's charges to the cash assessment, unless the hospital lets
// them be posted all the same.
bool ChecksCashBasis()
{
    return !session::SiteSettings().DisableERCash && !session::SiteSettings().isAllowERPostChargesIfCashBasis;
}

void Tell(const modGlobals::GuardWords& words)
{
    ui::Notify(words.icon, words.title, words.text);
}

bool Refused(const QString& idNum)
{
    if (modGlobals::IsDepartmentCleared(idNum, QStringLiteral("ER"))) {
        Tell(ClearedWords());
        return true;
    }
    if (modGlobals::IsAccountClosed(true, idNum.trimmed()))
        return true;
    if (session::SiteSettings().DisableERCash)
        return false;
    if (modGlobals::IsERCashBasis(idNum)) {
        Tell(modGlobals::CashBasisWords(QStringLiteral("ER")));
        return true;
    }
    if (idNum.trimmed().endsWith(u'B', Qt::CaseInsensitive) &&
        modGlobals::GetOPDClassificationRateType(idNum.trimmed()) == QLatin1String("A") &&
        !session::SiteSettings().isAllowERPostChargesIfCashBasis) {
        Tell(CashClassWords());
        return true;
    }
    return false;
}

}  // namespace

modGlobals::VisitGuard ChargePostingGuard(const QString& idNum)
{
    modGlobals::VisitGuard guard = ChargeRevocationGuard(idNum);
    guard.checks.prepend({modGlobals::VisitState::Revoked, modGlobals::RevokedWords(), {}});
    if (ChecksCashBasis())
        guard.Check(modGlobals::VisitState::CashBasis, modGlobals::CashBasisWords(QStringLiteral("ER")), QStringLiteral("ER"))
            .Check(modGlobals::VisitState::CashClass, CashClassWords());
    return guard;
}

modGlobals::VisitGuard ChargeRevocationGuard(const QString& idNum)
{
    modGlobals::VisitGuard guard{idNum.trimmed(), {}};
    guard.Check(modGlobals::VisitState::Cleared, ClearedWords(), QStringLiteral("ER"))
        .Check(modGlobals::VisitState::AccountClosed, modGlobals::AccountClosedWords());
    return guard;
}

void OpenChargePosting(const session::PatientHeader& header)
{
    modGlobals::Trap([&] {
        if (Refused(header.txtID))
            return;
        // Lines typed for one visit must never be posted under another's header.
        bool sameVisit = false;
        if (frmCharge::Loaded()) {
            frmCharge& open = frmCharge::Instance();
            sameVisit = open.txtId->text().trimmed() == header.txtID.trimmed();
            if (open.txtId->text().trimmed() != header.txtID.trimmed() && open.HasTypedLines()) {
                if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                               QStringLiteral("Entered data will be cleared. Do you want to continue?")) != ui::Button::Yes)
                    return;
                open.entry->SetUpEntryGrid();
            }
        }
        frmCharge& form = frmCharge::Instance();
        form.lvwDepartments->clear();
        QStringList codes;
        for (const data::Department& department : data::ChargingCodes()) {
            form.lvwDepartments->addTopLevelItem(new QTreeWidgetItem({department.RevenueID, department.ItemName}));
            codes.append(department.RevenueID);
        }
        form.entry->SetDepartmentCodes(codes);
        form.lblDeptCode->setText(session::App().session.StationCode);
        form.setWindowTitle(QStringLiteral("POST CHARGES"));
        form.SetHeader(header);
        form.FollowVisit();
        session::ShowMdiChild(&form);
        // Opened again for the visit it shows, the posted list keeps the lines the nurse ticked.
        if (sameVisit)
            form.postedCharges->KeepingTicks([&form] { form.Get_Charges(); });
        else
            form.Get_Charges();
        // The nurse opens the window to type lines: the keys go to the entry grid's box from the start.
        form.entry->txtEntry->setFocus();
    });
}

}  // namespace charges
