// Enter in the item column of Receivable Update: the department chooses the look-up (drugs and supplies
// from the inventory, doctors' fees, services of the department), and the found item becomes a line priced
// by the late-charge variant. The steps are the shared item look-up's; this window's own words, columns
// and ways are its variant.
#include <QLineEdit>

#include "charges/dialogs/frmMarkUp.h"
#include "components/codes/CodeFinder.h"
#include "components/drugs/DrugCatalog.h"
#include "components/personfinder/PersonFinder.h"
#include "receivables/update/frmRecievable.h"
#include "session/checks/CheckValues.h"
#include "session/checks/RateLookups.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/LateChargePolicy.h"
#include "session/pricing/LateChargePrice.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"

namespace receivables {

namespace {

namespace col = itemgrid::latecharge;
using itemgrid::Entry;

pricing::LateChargeLinePrice PriceOf(const pricing::PricedVisit& visit, const pricing::ChargeItem& item)
{
    return pricing::LateChargePrice(pricing::CurrentPriceSwitches(), pricing::DatabasePriceLookups(), visit, item);
}

}  // namespace

pricing::PricedVisit frmRecievable::Visit() const
{
    const QString idNum = txtId->text().trimmed();
    // The patient type of the window's own stay, whatever the Patient List or the search last held.
    return {idNum, txtRoom->text().trimmed(), pricing::IsErVisit(idNum) ? QStringLiteral("O") : QStringLiteral("I"), IsVAPatient};
}

charges::ItemLookup frmRecievable::Lookup(itemgrid::ItemEntryGrid& grid) const
{
    charges::ItemLookupVariant v;
    v.col = {.department = col::Department, .itemCode = col::ItemCode, .description = col::Description, .quantity = col::Quantity,
             .unitPrice = col::UnitPrice, .amount = col::Amount, .location = col::Location, .arCode = col::ARCode,
             .basePrice = col::BasePrice, .dosageId = col::DosageId};
    v.kindOf = pricing::LateChargeKind;
    v.price = [visit = Visit()](const pricing::ChargeItem& item) { return PriceOf(visit, item).line; };
    v.drugVisit = [idNum = txtId->text().trimmed()] {
        return session::Switches().InventoryRoomClassRate() ? idNum : QString();
    };
    v.arTransactionKind = QStringLiteral("3");
    v.departmentTrimmed = true;
    v.closedListLookedUp = true;
    // The line keeps its number, so the lines stay numbered without a gap.
    v.clearedFrom = col::Department;
    v.boxPutBack = true;
    return charges::ItemLookup(std::move(v), grid);
}

Entry frmRecievable::ItemEntered(itemgrid::ItemEntryGrid& grid)
{
    charges::ItemLookup lookup = Lookup(grid);
    const std::optional<charges::ItemLookup::Line> line = lookup.Begin();
    if (!line)
        return Entry::MoveOn;
    switch (line->kind) {
    case pricing::ItemKind::Stock:
        return StockItem(lookup, *line);
    case pricing::ItemKind::Doctor:
        return DoctorItem(lookup, *line);
    default:
        return ServiceItem(lookup, *line);
    }
}

Entry frmRecievable::StockItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line)
{
    const QString location = session::Checks().InventoryLocationID;
    const DrugCatalog::DrugRecord* drug = lookup.FindDrug(line.row, location);
    if (!drug || lookup.OutsidePNF(location, txtId->text().trimmed()))
        return Entry::Stop;
    pricing::ChargeItem item = lookup.DrugItem(line.dept, *drug, location);
    item.hasInventoryLocation = true;
    lookup.WriteDrug(line.row, *drug, location, lookup.Variant().price(item));
    lookup.WriteARCode(line.row, line.dept);
    if (lookup.DosageRefused(line.row, line.dept, drug->DrugName, drug->Invent.StockOnHand))
        return Entry::Stop;
    return lookup.ZeroPriceCheck(line.row);
}

Entry frmRecievable::ServiceItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line)
{
    auto& app = session::App();
    const int row = line.row;
    auto& grid = lookup.Grid();
    const std::optional<charges::FoundItem> found =
        charges::ItemLookup::Search(grid.txtEntry->text().trimmed(), CodeFinder::kOtherRevenues, line.dept);
    if (!found)
        return Entry::Stop;
    if (lookup.Repeated(found->code, QStringLiteral("Can't charge the same Service.")))
        return Entry::Stop;
    auto& m = lookup.Cells();
    m.SetTextMatrix(row, col::ItemCode, found->code);
    m.SetTextMatrix(row, col::Description, found->name);
    // The stay as it stands now: the rate look-ups read it.
    PersonFinder::clsPatientSearch& patients = *app.components.PatientSearch;
    if (pricing::IsErVisit(txtId->text().trimmed()))
        patients.PatientClass.clsOutPatient.Refresh();
    else
        patients.Admission.Refresh();

    pricing::ChargeItem item;
    item.revenueId = line.dept;
    item.itemCode = found->code;
    item.record = found->rates;
    item.askMarkUp = [] { return charges::frmMarkUp::Ask(); };
    const pricing::LateChargeLinePrice price = PriceOf(Visit(), item);
    app.patient.CurrentPatient.RoomClassID = price.patientRateClass;
    lookup.WriteARCode(row, line.dept);
    lookup.WritePrice(row, price.line);
    m.SetTextMatrix(row, col::MarkUp, price.line.markUpText);
    return lookup.ZeroPriceCheck(row);
}

Entry frmRecievable::DoctorItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line)
{
    const int row = line.row;
    const std::optional<charges::FoundItem> doctor = lookup.FindDoctor(row);
    if (!doctor)
        return Entry::Stop;
    pricing::ChargeItem item;
    item.revenueId = lookup.Cells().TextMatrix(row, col::Department);
    item.itemCode = doctor->code.trimmed();
    if (modGlobals::DoctorHasBillRate(doctor->code.trimmed()) || !session::SiteSettings().IsShowAmount) {
        bool noRows = false;
        const std::optional<double> picked = lookup.PickDoctorFee(row, noRows);
        if (noRows)
            return Entry::Stop;
        // Closed without a pick: the line stays unpriced, never at an earlier doctor's fee.
        const double fee = picked.value_or(0);
        item.pickDoctorFee = [fee] { return fee; };
    }
    lookup.WritePrice(row, lookup.Variant().price(item));
    return lookup.ZeroPriceCheck(row);
}

}  // namespace receivables
