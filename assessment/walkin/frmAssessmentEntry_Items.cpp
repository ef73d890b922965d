// Enter in the walk-in assessment's grid: the item column looks up drugs and supplies, doctors or the
// department's services and prices the line by the walk-in's own rules (no visit: no room class, no
// PhilHealth charging); the quantity, unit price and amount columns check what was typed and work out
// the line's amount.
#include <QApplication>
#include <QLineEdit>

#include "assessment/walkin/frmAssessmentEntry.h"
#include "charges/dialogs/frmMarkUp.h"
#include "components/drugs/DrugCatalog.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/CheckValues.h"
#include "session/checks/RateLookups.h"
#include "session/checks/ValueConversions.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/WalkInAssessmentPolicy.h"
#include "session/pricing/WalkInAssessmentPrice.h"
#include "session/shared/TextHelpers.h"

namespace assessment {

namespace {

namespace walkincol = itemgrid::walkin;
using itemgrid::Entry;

using modGlobals::checks::PlainNumberText;
using modGlobals::checks::LeadingNumber;

void Notify(const QString& text) { ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), text); }

pricing::WalkInLinePrice WalkInPrice(const pricing::ChargeItem& item)
{
    pricing::WalkInItem in;
    in.item = item;
    in.packageRate = [](const QString& packageId, const QString& letter) { return modGlobals::GetPackageRate(packageId, letter); };
    // A walk-in is no stay: nothing a chart has loaded prices his lines.
    return pricing::WalkInAssessmentPrice(pricing::CurrentPriceSwitches(session::StayValues{}), in);
}

// The priced line: a package without a rate keeps an empty price (and no base), so it stays incomplete.
void WritePrice(charges::ItemLookup& lookup, int row, const pricing::WalkInLinePrice& price)
{
    lookup.WritePrice(row, price.line);
    if (!price.unpriced)
        return;
    lookup.Cells().SetTextMatrix(row, walkincol::UnitPrice, {});
    lookup.Cells().SetTextMatrix(row, walkincol::BasePrice, {});
}

}  // namespace

charges::ItemLookup frmAssessmentEntry::Lookup(itemgrid::ItemEntryGrid& grid) const
{
    charges::ItemLookupVariant v;
    v.col = {.department = walkincol::Department, .itemCode = walkincol::ItemCode, .description = walkincol::Description, .quantity = walkincol::Quantity,
             .unitPrice = walkincol::UnitPrice, .amount = walkincol::Amount, .basePrice = walkincol::BasePrice};
    v.kindOf = pricing::StockDoctorOrService;
    v.price = [](const pricing::ChargeItem& item) { return WalkInPrice(item).line; };
    // A walk-in pays before anything is given: no stock is held against the line here.
    v.refuseNoStock = false;
    return charges::ItemLookup(std::move(v), grid);
}

Entry frmAssessmentEntry::StockFound(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line,
                                     const DrugCatalog::DrugRecord& drug, const QString& location)
{
    const pricing::WalkInLinePrice price = WalkInPrice(lookup.DrugItem(line.dept, drug, location));
    lookup.WriteDrug(line.row, drug, location, price.line);
    WritePrice(lookup, line.row, price);
    return Entry::MoveOn;
}

// A doctor's line reads quantity 1 and a fee of 0 until the fee is typed.
Entry frmAssessmentEntry::DoctorItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line)
{
    const std::optional<charges::FoundItem> doctor = lookup.FindDoctor(line.row);
    if (!doctor)
        return Entry::Stop;
    pricing::ChargeItem item;
    item.revenueId = lookup.Cells().TextMatrix(line.row, walkincol::Department);
    item.itemCode = doctor->code.trimmed();
    WritePrice(lookup, line.row, WalkInPrice(item));
    return Entry::MoveOn;
}

Entry frmAssessmentEntry::ServiceItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line)
{
    auto& grid = lookup.Grid();
    const std::optional<charges::FoundItem> found =
        charges::ItemLookup::Search(grid.txtEntry->text().trimmed(), CodeFinder::kOtherRevenues, line.dept);
    if (!found)
        return Entry::Stop;
    if (lookup.Repeated(found->code, QStringLiteral("Can't charge the same service.")))
        return Entry::Stop;
    auto& m = lookup.Cells();
    m.SetTextMatrix(line.row, walkincol::ItemCode, found->code);
    m.SetTextMatrix(line.row, walkincol::Description, found->name);
    pricing::ChargeItem item;
    item.revenueId = m.TextMatrix(line.row, walkincol::Department);
    item.itemCode = found->code;
    item.record = found->rates;
    item.askMarkUp = [] { return charges::frmMarkUp::Ask(); };
    WritePrice(lookup, line.row, WalkInPrice(item));
    return Entry::MoveOn;
}

Entry frmAssessmentEntry::QuantityEntered(itemgrid::ItemEntryGrid& grid)
{
    const int row = grid.Row();
    auto& m = grid.Grid();
    const QString typed = grid.txtEntry->text();
    const auto refuse = [&](const QString& text) {
        Notify(text);
        grid.HideEditors();
        return Entry::Stop;
    };
    if (LeadingNumber(typed) <= 0)
        return refuse(QStringLiteral("Quantity should be greater than zero(0)."));
    if (!modGlobals::IsValidQuantityText(typed))
        return refuse(QStringLiteral("You are only allowed to enter whole number for quantity."));
    m.SetTextMatrix(row, walkincol::Amount, PlainNumberText(LeadingNumber(typed) * LeadingNumber(m.TextMatrix(row, walkincol::UnitPrice))));
    m.SetTextMatrix(row, walkincol::Quantity, typed);
    return Entry::MoveOn;
}

// The unit price may be raised above the price found, never lowered below it.
Entry frmAssessmentEntry::UnitPriceEntered(itemgrid::ItemEntryGrid& grid)
{
    const int row = grid.Row();
    auto& m = grid.Grid();
    const QString typed = grid.txtEntry->text();
    const QString base = m.TextMatrix(row, walkincol::BasePrice);
    const double quantity = LeadingNumber(m.TextMatrix(row, walkincol::Quantity));
    if (LeadingNumber(base) > LeadingNumber(typed)) {
        Notify(QStringLiteral("Unit Price should be greater or equal to ") + base);
        m.SetTextMatrix(row, walkincol::UnitPrice, base);
        m.SetTextMatrix(row, walkincol::Amount, PlainNumberText(quantity * LeadingNumber(base)));
        grid.txtEntry->setText(base);
        return Entry::Stop;
    }
    m.SetTextMatrix(row, walkincol::UnitPrice, typed);
    m.SetTextMatrix(row, walkincol::Amount, PlainNumberText(quantity * LeadingNumber(typed)));
    return Entry::MoveOn;
}

// The amount may be raised above quantity x unit price, never lowered below it.
Entry frmAssessmentEntry::AmountEntered(itemgrid::ItemEntryGrid& grid)
{
    const int row = grid.Row();
    auto& m = grid.Grid();
    const double typed = LeadingNumber(grid.txtEntry->text());
    if (typed <= 0) {
        Notify(QStringLiteral("Amount should be greater than zero(0)."));
        return Entry::Stop;
    }
    const double least = LeadingNumber(m.TextMatrix(row, walkincol::Quantity)) * LeadingNumber(m.TextMatrix(row, walkincol::UnitPrice));
    if (least > typed) {
        ui::MsgBox(ui::Icon::None, ui::Buttons::OkOnly, QApplication::applicationName(),
                   QStringLiteral("Total Amount should be greater than or equal to QTY * Unit Price."));
        grid.txtEntry->setText(PlainNumberText(least));
        m.SetTextMatrix(row, walkincol::Amount, PlainNumberText(least));
        return Entry::Stop;
    }
    m.SetTextMatrix(row, walkincol::Amount, PlainNumberText(typed));
    return Entry::MoveOn;
}

}  // namespace assessment
