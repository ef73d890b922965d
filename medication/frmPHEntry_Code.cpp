// Enter in the pharmacy window's Code column: the drug list, generic-name requests and item requests with
// their checks, prices and stock.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "components/drugs/DrugCatalog.h"
#include "components/drugs/DrugLists.h"
#include "medication/WardRequestData.h"
#include "medication/frmPHEntry.h"
#include "session/alerts/frmMessageAlert.h"
#include "session/checks/CheckRules.h"
#include "session/checks/InventoryLookups.h"
#include "session/checks/RequestChecks.h"
#include "session/checks/ValueConversions.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/lookups/PatientLookups.h"
#include "session/pricing/WardRequestPrice.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"

using namespace medication;


itemgrid::Entry frmPHEntry::CodeEntered()
{
    const int row = Entry->Row();
    if (txtEntry->text().trimmed() == QLatin1String("00")) {
        txtEntry->clear();
        return itemgrid::Entry::MoveOn;
    }
    // Once a code was typed, the description is the look-up's, for the rest of the window's life.
    if (Kind().descriptionOpenUntilCode && !Entry->SkipColumns().contains(kDescription)) {
        QList<int> skipped = Entry->SkipColumns();
        skipped << kDescription;
        Entry->SetSkipColumns(skipped);
    }
    if (modGlobals::checks::LeadingNumber(txtEntry->text()) < 1) {
        const QString picked = session::App().components.DrugListPicker->ShowList(*txtEntry, false);
        txtEntry->setText(picked);
        if (picked.isEmpty())
            return itemgrid::Entry::Stop;
    }
    const QString code = txtEntry->text();
    if (session::SiteSettings().Bygeneric && FoundItem().Generic.Search(code))
        return GenericRequest(row, code);
    return ItemRequest(row, code);
}

bool frmPHEntry::RequestChecksPass(const QString& code)
{
    const session::clsParameters& switches = session::Switches();
    if (modGlobals::WarnPendingExamRequest(IdNumber, code, Kind().revenueId) ||
        modGlobals::ConfirmExamPostedToday(IdNumber, code, Kind().revenueId)) {
        DeleteRow();
        return false;
    }
    if (ZPackagePatient && modGlobals::IsZPackageCaseRateItem(code))
        ShowZPackageNotice();
    if (Kind().nonPndfRefusal && switches.NurseCheckPNF() && !modGlobals::GetItemPNF(code)) {
        Refuse(ui::Icon::Information, QStringLiteral("Item cannot be requested because it is tagged as Non-PNDF."));
        DeleteRow();
        return false;
    }
    if (switches.CheckPNF() && !txtEntry->text().isEmpty() && OffTheFormulary(code) && modGlobals::IsCF4Required(IdNumber)) {
        if (switches.NoPNFByPass()) {
            Refuse(ui::Icon::Information, QStringLiteral("Item is not under PNF list."));
            return false;
        }
        if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                       QStringLiteral("Item is not under PNF list. Would you like to continue?")) != ui::Button::Yes)
            return false;
    }
    return true;
}

itemgrid::Entry frmPHEntry::GenericRequest(int row, const QString& code)
{
    if (!RequestChecksPass(code))
        return itemgrid::Entry::Stop;
    auto& grid = Grid();
    const DrugCatalog::GenericItem& generic = FoundItem().Generic;
    const QString detail = ResolvedDetail(txtEntry->text());
    ForgetOtherMedicine(row, txtEntry->text());
    grid.SetTextMatrix(row, kCode, txtEntry->text());
    grid.SetTextMatrix(row, kDescription, generic.GenericName + QStringLiteral("(") + generic.ClassificationName + QStringLiteral(")"));
    WriteDetail(row, detail);
    grid.SetTextMatrix(row, Kind().amountColumn, QStringLiteral("0"));
    grid.SetTextMatrix(row, Kind().unitPriceColumn, QStringLiteral("0"));
    grid.SetTextMatrix(row, Kind().genericColumn, QStringLiteral("1"));
    WriteStatPresets(row);
    // A generic name is no catalogue item: the pharmacy chooses the item, and its stock, when it dispenses.
    return itemgrid::Entry::MoveOn;
}

itemgrid::Entry frmPHEntry::ItemRequest(int row, const QString& code)
{
    DrugCatalog::DrugRecord& drug = FoundItem();
    const bool byVisit = pricing::PriceDrugByVisit(pricing::CurrentPriceSwitches(Chart.header.stay), InventorySwitch89);
    if (!drug.SearchDrug(code, Kind().location, byVisit ? IdNumber : QString())) {
        Refuse(ui::Icon::Information, QStringLiteral("Code does not exist."));
        return itemgrid::Entry::Stop;
    }
    if (drug.Status) {
        Refuse(ui::Icon::Warning, QStringLiteral("Item is inactive. Please check build file of items."));
        DeleteRow();
        return itemgrid::Entry::Stop;
    }
    txtEntry->setText(drug.DrugCode);
    if (Check_Code(txtEntry->text())) {
        Refuse(ui::Icon::Information, DuplicateMessage());
        DeleteRow();
        return itemgrid::Entry::Stop;
    }
    if (!RequestChecksPass(drug.DrugCode))
        return itemgrid::Entry::Stop;
    // The look-ups that may fail are made before the line is written, so that a failure leaves it as it was.
    const QString detail = ResolvedDetail(txtEntry->text());
    const QString amount = modGlobals::checks::PlainNumberText(PriceOfFoundItem(drug.DrugCode));
    auto& grid = Grid();
    ForgetOtherMedicine(row, txtEntry->text());
    grid.SetTextMatrix(row, kCode, txtEntry->text());
    // An item, whatever the line asked for before: its stock and the other lines are checked for it.
    if (Kind().genericColumn >= 0)
        grid.SetTextMatrix(row, Kind().genericColumn, QString());
    grid.SetTextMatrix(row, kDescription,
                       session::SiteSettings().AppendDrugDescCharge ? drug.DrugName + u' ' + drug.Description : drug.DrugName);
    WriteDetail(row, detail);
    grid.SetTextMatrix(row, kDosage, session::Switches().DefaultDosage());
    grid.SetTextMatrix(row, Kind().quantityColumn, QStringLiteral("1"));
    WriteStatPresets(row);
    grid.SetTextMatrix(row, Kind().amountColumn, amount);
    grid.SetTextMatrix(row, Kind().unitPriceColumn, amount);
    if (StockRefused())
        return itemgrid::Entry::Stop;
    ShowHighAlertNotice(grid.TextMatrix(row, kCode));
    return itemgrid::Entry::MoveOn;
}

// A dosage typed for the medicine a line held is not the dosage of another one typed over it: the nurse
// types the new medicine's (the save names a line without one). The same medicine entered again keeps it.
void frmPHEntry::ForgetOtherMedicine(int row, const QString& code)
{
    if (Kind().detail != ItemDetail::Dosage)
        return;
    if (Grid().TextMatrix(row, kCode).trimmed().compare(code.trimmed(), Qt::CaseInsensitive) != 0)
        Grid().SetTextMatrix(row, kDosage + 1, QString());
}

// Only the route is written as the item is resolved; a typed dosage waits for the nurse.
void frmPHEntry::WriteDetail(int row, const QString& detail)
{
    if (Kind().detail == ItemDetail::Route)
        Grid().SetTextMatrix(row, kDosage + 1, detail);
}

// Whether the item is outside the national formulary. Where a failed look-up must not pass for an answer,
// its error reaches the key's handler, which shows it and stops the line.
bool frmPHEntry::OffTheFormulary(const QString& code) const
{
    if (!Kind().formularyErrorStops)
        return !modGlobals::IsPNFItem(code);
    using namespace modGlobals::checks;
    return !Exists(FindCheck("IsPNFItem"), {code});
}

// The inventory's tags that ask for care in handling, told once the item is taken, where the site asks.
void frmPHEntry::ShowHighAlertNotice(const QString& code)
{
    if (Kind().detail == ItemDetail::None || !data::HighAlertNoticeOn())
        return;
    const QString text = HighAlertNoticeText(data::GetHighAlertTags(code));
    if (text.isEmpty())
        return;
    session::FormInstance<session::frmMessageAlert>::ShowModal([&text](session::frmMessageAlert& alert) {
        alert.cmdOption[0]->hide();
        alert.cmdOption[1]->setText(QStringLiteral("OK"));
        alert.lblMessage->setText(text);
    });
}

// The item just found, which the drug component still holds, has no stock left.
bool frmPHEntry::StockRefused()
{
    const DrugCatalog::DrugRecord& drug = FoundItem();
    if (!StockCheckOn() || drug.Invent.StockOnHand > 0)
        return false;
    Refuse(ui::Icon::Critical, QStringLiteral("There is no stock left for ") + drug.DrugName +
                                   QStringLiteral(". The system can't process the specified item."));
    DeleteRow();
    return true;
}
