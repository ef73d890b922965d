// Enter in the item column of the cash assessment: the department's kind chooses the look-up (drugs and
// supplies from the inventory, heart-station exams and services from the code search, doctors' fees), and
// the found item becomes a line priced by the cash assessment's rules.
#include <QLineEdit>

#include "assessment/AssessmentLookup.h"
#include "assessment/cash/frmCashAssessment.h"
#include "charges/lookup/ItemLookup.h"
#include "charges/dialogs/frmMarkUp.h"
#include "components/codes/CodeFinder.h"
#include "components/drugs/DrugCatalog.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/CatalogueLookups.h"
#include "session/checks/CheckValues.h"
#include "session/checks/RateLookups.h"
#include "session/checks/RequestChecks.h"
#include "session/checks/ValueConversions.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/pricing/CashAssessmentPrice.h"
#include "session/settings/HospitalSettings.h"
#include "assessment/AssessmentHeader.h"

namespace assessment {

namespace {

namespace cashcol = itemgrid::cashassessment;
using itemgrid::Entry;

}  // namespace

charges::ItemLookup frmCashAssessment::Lookup(itemgrid::ItemEntryGrid& grid) const
{
    charges::ItemLookupVariant v = AssessmentLookupVariant(*frame3);
    v.col = {.department = cashcol::Department, .itemCode = cashcol::ItemCode, .description = cashcol::Description, .quantity = cashcol::Quantity,
             .unitPrice = cashcol::UnitPrice, .amount = cashcol::Amount, .location = cashcol::Location, .arCode = cashcol::ARCode,
             .basePrice = cashcol::BasePrice, .fixedRate = cashcol::FixedRate, .oxygenReading = cashcol::OxygenFlag};
    v.kindOf = pricing::CashItemKind;
    v.price = [visit = AssessmentVisit(*frame3), stay = frame3->Stay()](const pricing::ChargeItem& item) {
        return pricing::CashAssessmentPrice(pricing::CurrentPriceSwitches(stay), pricing::DatabasePriceLookups(), visit, item);
    };
    v.clearedFrom = cashcol::Number;
    return charges::ItemLookup(std::move(v), grid);
}

// The admission-type mark-up is the visit's as it stands now; a visit without a row has none.
void frmCashAssessment::BeforeItemLookup()
{
    admissionType_ = pricing::ReadAdmissionTypeMarkUp(pricing::CurrentPriceSwitches(frame3->Stay()), pricing::DatabasePriceLookups(),
                                                      frame3->txtId->text().trimmed());
}

Entry frmCashAssessment::StockFound(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line, const DrugCatalog::DrugRecord& drug,
                                    const QString& location)
{
    lookup.WriteDrug(line.row, drug, location, lookup.Variant().price(lookup.DrugItem(line.dept, drug, location)));
    lookup.WriteARCode(line.row, line.dept);
    return Entry::MoveOn;
}

// A heart-station exam from its own catalogue, any other service from its department's section.
Entry frmCashAssessment::ServiceItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line)
{
    const qint32 kind = line.kind == pricing::ItemKind::HeartStation ? CodeFinder::kHeartStation : CodeFinder::kOtherRevenues;
    const int row = line.row;
    auto& grid = lookup.Grid();
    const std::optional<charges::FoundItem> found = charges::ItemLookup::Search(grid.txtEntry->text().trimmed(), kind, line.dept);
    if (!found)
        return Entry::Stop;
    grid.txtEntry->setText(found->code);
    if (kind == CodeFinder::kHeartStation && modGlobals::ConfirmItemPostedToday(frame3->txtId->text(), found->code, line.dept))
        return Entry::Stop;
    if (lookup.Repeated(found->code, QStringLiteral("Can't charge the same service.")))
        return Entry::Stop;
    auto& m = grid.Grid();
    m.SetTextMatrix(row, cashcol::ItemCode, found->code);
    m.SetTextMatrix(row, cashcol::Description, found->name);

    pricing::ChargeItem item;
    item.revenueId = m.TextMatrix(row, cashcol::Department);
    item.itemCode = found->code;
    item.record = found->rates;
    item.askMarkUp = [] { return charges::frmMarkUp::Ask(); };
    lookup.WritePrice(row, lookup.Variant().price(item));
    lookup.WriteARCode(row, line.dept);
    return lookup.ZeroPriceCheck(row);
}

// A doctor's line by the shared look-up (his fee list, or his rate), priced by the cash assessment's rules.
Entry frmCashAssessment::DoctorItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line)
{
    return lookup.DoctorLine(line);
}

}  // namespace assessment
