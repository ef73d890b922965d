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

pricing::LateChargeLinePrice PriceOf(const session::StayValues& stay, const pricing::PricedVisit& visit, const pricing::ChargeItem& item)
{
    return pricing::LateChargePrice(pricing::CurrentPriceSwitches(stay), pricing::DatabasePriceLookups(), visit, item);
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
             .basePrice = col::BasePrice, .dosageId = col::DosageId, .oxygenReading = col::OxygenFlag};
    v.kindOf = pricing::LateChargeKind;
    v.price = [stay = Stay, visit = Visit()](const pricing::ChargeItem& item) { return PriceOf(stay, visit, item).line; };
    v.drugVisit = [idNum = txtId->text().trimmed()] {
        return session::Switches().InventoryRoomClassRate() ? idNum : QString();
    };
    v.arTransactionKind = QStringLiteral("3");
    v.departmentTrimmed = true;
    v.closedListLookedUp = true;
    v.feeListClosedStops = false;
    // The line keeps its number, so the lines stay numbered without a gap.
    v.clearedFrom = col::Department;
    v.boxPutBack = true;
    return charges::ItemLookup(std::move(v), grid);
}

Entry frmRecievable::ItemEntered(itemgrid::ItemEntryGrid& grid)
{
    using Line = charges::ItemLookup::Line;
    return Lookup(grid).Run({.stock = [this](charges::ItemLookup& lookup, const Line& line) { return StockItem(lookup, line); },
                             .doctor = [](charges::ItemLookup& lookup, const Line& line) { return lookup.DoctorLine(line); },
                             .service = [this](charges::ItemLookup& lookup, const Line& line) { return ServiceItem(lookup, line); }});
}

Entry frmRecievable::StockItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line)
{
    const DrugCatalog::DrugRecord* drug = lookup.StockLine(line, txtId->text().trimmed());
    if (!drug || lookup.DosageRefused(line.row, line.dept, drug->DrugName, drug->Invent.StockOnHand))
        return Entry::Stop;
    return lookup.ZeroPriceCheck(line.row);
}

Entry frmRecievable::ServiceItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line)
{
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
    // The stay as it stands now, in the window's own component.
    PersonFinder::clsPatientSearch& patients = Patients();
    if (pricing::IsErVisit(txtId->text().trimmed()))
        patients.PatientClass.clsOutPatient.Refresh();
    else
        patients.Admission.Refresh();

    pricing::ChargeItem item;
    item.revenueId = line.dept;
    item.itemCode = found->code;
    item.record = found->rates;
    item.askMarkUp = [] { return charges::frmMarkUp::Ask(); };
    const pricing::LateChargeLinePrice price = PriceOf(Stay, Visit(), item);
    Stay.RoomClassID = price.patientRateClass;
    lookup.WriteARCode(row, line.dept);
    lookup.WritePrice(row, price.line);
    m.SetTextMatrix(row, col::MarkUp, price.line.markUpText);
    return lookup.ZeroPriceCheck(row);
}

}  // namespace receivables
