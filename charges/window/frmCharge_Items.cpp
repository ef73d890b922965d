// Enter in the item column of Post Charges: the department's kind chooses the look-up (drugs and
// supplies from the inventory, services and heart-station exams from the code search, doctors' fees),
// and the found item becomes a priced line. The steps are the shared item look-up's; what is this
// window's own (the restriction of a cash-basis account, the item posted earlier today, its words and
// columns) is its variant.
#include <QLineEdit>

#include "charges/window/ChargeData.h"
#include "charges/window/frmCharge.h"
#include "charges/dialogs/frmMarkUp.h"
#include "components/codes/CodeFinder.h"
#include "components/drugs/DrugCatalog.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/CatalogueLookups.h"
#include "session/checks/CheckValues.h"
#include "session/checks/RateLookups.h"
#include "session/checks/RequestChecks.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/lookups/PatientLookups.h"
#include "session/pricing/PostChargesPrice.h"
#include "session/pricing/PriceLookups.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"
#include "platform/ui/FormConstants.h"

namespace charges {

namespace {

namespace col = itemgrid::postcharges;
using itemgrid::Entry;

using ui::kNotification;

}  // namespace

pricing::PricedVisit frmCharge::Visit() const
{
    const QString idNum = txtId->text().trimmed();
    return {idNum, txtRoom->text().trimmed(), pricing::IsErVisit(idNum) ? QStringLiteral("O") : QStringLiteral("I"), VAPatient};
}

void frmCharge::ReenterColumn(itemgrid::ItemEntryGrid& grid, int row, int column)
{
    grid.txtEntry->clear();
    grid.txtEntry->hide();
    grid.SetCurrentCell(row, column);
    grid.mshflexEntry_EnterCell();
}

bool frmCharge::RestrictedForOwnAccount(const QString& itemCode, const QString& dept)
{
    if (session::App().site.SiteCode != QLatin1String("JXP") || !session::Switches().ERUnrestrictedCharging() ||
        !modGlobals::IsOwnAccount(txtId->text().trimmed()))
        return false;
    const std::optional<bool> unrestricted = data::ItemUnrestricted(itemCode, dept);
    if (!unrestricted || *unrestricted)
        return false;
    ui::Notify(ui::Icon::Warning, kNotification, QStringLiteral("This ITEM/SERVICE/EXAM is restricted for cash basis patients."));
    return true;
}

bool frmCharge::RestrictedLine(itemgrid::ItemGridModel& cells, int row, const QString& itemCode)
{
    if (!RestrictedForOwnAccount(itemCode, cells.TextMatrix(row, col::Department)))
        return false;
    cells.SetTextMatrix(row, col::ItemCode, {});
    cells.SetTextMatrix(row, col::Description, {});
    return true;
}

ItemLookup frmCharge::Lookup(itemgrid::ItemEntryGrid& grid)
{
    ItemLookupVariant v;
    v.col = {.department = col::Department, .itemCode = col::ItemCode, .description = col::Description, .quantity = col::Quantity,
             .unitPrice = col::UnitPrice, .amount = col::Amount, .location = col::Location, .arCode = col::ARCode,
             .basePrice = col::BasePrice, .fixedRate = col::FixedRate, .unused = col::Unused, .dosageId = col::DosageId,
             .oxygenReading = col::OxygenFlag};
    v.kindOf = pricing::KindOfDepartment;
    v.price = [visit = Visit(), stay = stay_](const pricing::ChargeItem& item) {
        return pricing::PostChargesPrice(pricing::CurrentPriceSwitches(stay), pricing::DatabasePriceLookups(), visit, item);
    };
    v.drugVisit = [this] {
        const bool byVisit =
            session::App().site.SiteCode == QLatin1String("JXP") ? InventorySwitch89 : session::Switches().InventoryRoomClassRate();
        return byVisit ? txtId->text().trimmed() : QString();
    };
    v.refusedBeforeSearch = [this, &grid](int row, const QString& code) { return RestrictedLine(grid.Grid(), row, code); };
    v.postedToday = [this, &grid](const QString& code) {
        return modGlobals::ConfirmItemPostedToday(txtId->text(), code, grid.Grid().TextMatrix(grid.Row(), col::Department).trimmed());
    };
    v.sameStock = QStringLiteral("Can't charge the same medicine or supply.");
    v.zeroPrice = QStringLiteral("Record(s) indicate that the amount of the item is zero(0)! ");
    v.clearedFrom = col::Number;
    v.doctorClearedFrom = col::Department;
    return ItemLookup(std::move(v), grid);
}

Entry frmCharge::ItemEntered(itemgrid::ItemEntryGrid& grid)
{
    // The admission-type mark-up is the visit's as it stands now.
    admissionType_ = pricing::ReadAdmissionTypeMarkUp(pricing::CurrentPriceSwitches(stay_), pricing::DatabasePriceLookups(),
                                                      txtId->text().trimmed());
    using Line = ItemLookup::Line;
    return Lookup(grid).Run({.stock = [this](ItemLookup& lookup, const Line& line) { return StockItem(lookup, line); },
                             .heartStation = [this](ItemLookup& lookup, const Line& line) { return ServiceItem(lookup, line, true); },
                             .doctor = [](ItemLookup& lookup, const Line& line) { return lookup.DoctorLine(line); },
                             .service = [this](ItemLookup& lookup, const Line& line) { return ServiceItem(lookup, line, false); }});
}

Entry frmCharge::StockItem(ItemLookup& lookup, const ItemLookup::Line& line)
{
    const DrugCatalog::DrugRecord* drug = lookup.StockLine(line, txtId->text().trimmed());
    if (!drug ||
        lookup.DosageRefused(line.row, lookup.Cells().TextMatrix(line.row, col::Department), drug->DrugName, drug->Invent.StockOnHand))
        return Entry::Stop;
    return Entry::MoveOn;
}

Entry frmCharge::ServiceItem(ItemLookup& lookup, const ItemLookup::Line& line, bool heartStation)
{
    const int row = line.row;
    auto& grid = lookup.Grid();
    auto& m = lookup.Cells();
    const std::optional<FoundItem> found =
        ItemLookup::Search(grid.txtEntry->text().trimmed(), heartStation ? CodeFinder::kHeartStation : CodeFinder::kOtherRevenues, line.dept);
    if (!found)
        return Entry::Stop;
    grid.txtEntry->setText(found->code);
    if (modGlobals::ConfirmItemPostedToday(txtId->text(), found->code, line.dept))
        return Entry::Stop;
    // A heart-station exam is tested for the restriction before the duplicate, a service after it.
    if (heartStation && RestrictedLine(m, row, found->code))
        return Entry::Stop;
    if (lookup.Repeated(found->code,
                        heartStation ? QStringLiteral("Can't charge the same service.") : QStringLiteral("Can't charge the same Service.")))
        return Entry::Stop;
    m.SetTextMatrix(row, col::ItemCode, found->code);
    m.SetTextMatrix(row, col::Description, found->name);
    if (!heartStation && RestrictedLine(m, row, found->code))
        return Entry::Stop;

    pricing::ChargeItem item;
    item.revenueId = line.dept;
    item.itemCode = found->code;
    item.record = found->rates;
    item.askMarkUp = [] { return frmMarkUp::Ask(); };
    const pricing::ChargeLinePrice price = lookup.Variant().price(item);
    lookup.WriteARCode(row, line.dept);
    lookup.WritePrice(row, price);
    if (!heartStation && line.dept == QLatin1String("ER"))
        m.SetTextMatrix(row, col::MarkUp, price.markUpText);
    return lookup.ZeroPriceCheck(row);
}

}  // namespace charges
