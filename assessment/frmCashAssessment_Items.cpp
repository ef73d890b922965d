// Enter in the item column of the cash assessment: the department's kind chooses the look-up (drugs and
// supplies from the inventory, heart-station exams and services from the code search, doctors' fees), and
// the found item becomes a line priced by the cash assessment's rules.
#include <QLineEdit>

#include "assessment/frmCashAssessment.h"
#include "charges/ChargeGlobals.h"
#include "charges/dialogs/frmDoctorsFee.h"
#include "charges/dialogs/frmMarkUp.h"
#include "components/codes/CodeFinder.h"
#include "components/drugs/DrugCatalog.h"
#include "components/drugs/DrugLists.h"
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

namespace col = itemgrid::cashassessment;
using itemgrid::Entry;

const QString kNotification = QStringLiteral("Notification");
const QString kContactEDP = QStringLiteral("\r\nPlease contact EDP for further assistance.");

QString Number(double value) { return modGlobals::checks::PlainNumberText(value); }
double NumberIn(const QString& text) { return modGlobals::checks::LeadingNumber(text); }

void Refuse(ui::Icon icon, const QString& text) { ui::Notify(icon, kNotification, text); }

QString ARCode(const QString& dept) { return modGlobals::GetARCode(dept, QStringLiteral("ERM"), QStringLiteral("1")); }

}  // namespace

pricing::PricedVisit frmCashAssessment::Visit() const
{
    const QString idNum = frame3->txtId->text().trimmed();
    return {idNum, frame3->txtRoom->text().trimmed(), pricing::IsErVisit(idNum) ? QStringLiteral("O") : QStringLiteral("I"), false};
}

void frmCashAssessment::ClearLine(itemgrid::ItemEntryGrid& grid, int row)
{
    grid.Grid().BlankLine(row, col::Number);
    grid.txtEntry->clear();
    grid.txtEntry->hide();
    grid.SetCurrentCell(row, col::Department);
    grid.mshflexEntry_EnterCell();
}

Entry frmCashAssessment::ItemEntered(itemgrid::ItemEntryGrid& grid)
{
    const int row = grid.Row();
    // The admission-type mark-up is the visit's as it stands now; a visit without a row has none.
    admissionType_ = pricing::ReadAdmissionTypeMarkUp(pricing::CurrentPriceSwitches(), pricing::DatabasePriceLookups(),
                                                      frame3->txtId->text().trimmed());
    const QString column1 = grid.Grid().TextMatrix(row, col::Department);
    if (!grid.IsDepartmentCode(column1))
        return Entry::MoveOn;
    const QString dept = column1.trimmed();
    // Each look-up starts from nothing: no line inherits the location, fee, mark-up or reading of another.
    session::Checks().InventoryLocationID.clear();
    charges::Charges().SelectedDoctorFee = 0;
    charges::Charges().MarkUpValue = 0;
    charges::Charges().MarkUpOperation = 0;
    charges::Charges().PSIReadingResult = 0;
    const bool hasLocation = modGlobals::GetRevenueLocation(dept);
    switch (pricing::CashItemKind(column1, hasLocation)) {
    case pricing::ItemKind::Stock:
        return StockItem(grid, row, dept);
    case pricing::ItemKind::HeartStation:
        return ServiceItem(grid, row, dept, true);
    case pricing::ItemKind::Doctor:
        return DoctorItem(grid, row);
    case pricing::ItemKind::OtherRevenue:
        break;
    }
    return ServiceItem(grid, row, dept, false);
}

Entry frmCashAssessment::StockItem(itemgrid::ItemEntryGrid& grid, int row, const QString& dept)
{
    auto& app = session::App();
    auto& m = grid.Grid();
    const QString location = session::Checks().InventoryLocationID;
    QString code = grid.txtEntry->text();
    if (NumberIn(code) <= 0) {
        code = app.components.DrugList->ShowList(*grid.txtEntry, false, location);
        grid.txtEntry->setText(code);
        if (code.isEmpty())
            return Entry::Stop;  // the list closed without a choice
    }
    const pricing::PriceSwitches switches = pricing::CurrentPriceSwitches();
    DrugCatalog::DrugRecord& drug = app.components.DrugItem->Drug;
    if (!drug.SearchDrug(code, location, switches.InventoryRoomClassRate ? frame3->txtId->text().trimmed() : QString())) {
        Refuse(ui::Icon::Information, QStringLiteral("Code does not exist."));
        return Entry::Stop;
    }
    if (drug.Status) {
        Refuse(ui::Icon::Warning, QStringLiteral("Record is inactive. Please check build file of items."));
        return Entry::Stop;
    }
    if (session::SiteSettings().AllowZeroOnHand && drug.Invent.StockOnHand <= 0) {
        Refuse(ui::Icon::Critical, drug.DrugName + QStringLiteral(" has no stocks left. The system can't process the specified item."));
        return Entry::Stop;
    }
    grid.txtEntry->setText(drug.DrugCode);
    if (grid.Check_Code(drug.DrugCode)) {
        Refuse(ui::Icon::Information, QStringLiteral("Can't charge the same Medicine/Supply."));
        m.SetTextMatrix(row, col::Description, {});
        return Entry::Stop;
    }
    pricing::ChargeItem item;
    item.revenueId = dept;
    item.itemCode = drug.DrugCode;
    item.hasInventoryLocation = true;
    item.sellingPriceIn = drug.Invent.SellingPriceIn;
    item.sellingPriceOut = drug.Invent.SellingPriceOut;
    item.locationId = location;
    const pricing::ChargeLinePrice price = pricing::CashAssessmentPrice(switches, pricing::DatabasePriceLookups(), Visit(), item);
    m.SetTextMatrix(row, col::ItemCode, drug.DrugCode);
    m.SetTextMatrix(row, col::Description,
                    session::SiteSettings().AppendDrugDescCharge ? drug.DrugName + u' ' + drug.Description : drug.DrugName);
    m.SetTextMatrix(row, col::Quantity, QStringLiteral("1"));
    m.SetTextMatrix(row, col::UnitPrice, Number(price.unitPrice));
    m.SetTextMatrix(row, col::Amount, Number(price.amount));
    m.SetTextMatrix(row, col::Location, location);
    m.SetTextMatrix(row, col::ARCode, ARCode(dept));
    m.SetTextMatrix(row, col::BasePrice, Number(price.basePrice));
    return Entry::MoveOn;
}

Entry frmCashAssessment::ServiceItem(itemgrid::ItemEntryGrid& grid, int row, const QString& dept, bool heartStation)
{
    auto& m = grid.Grid();
    CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
    if (!heartStation)
        search.OtherSectionID = dept;
    if (!search.SearchListing(grid.txtEntry->text().trimmed(), heartStation ? CodeFinder::kHeartStation : CodeFinder::kOtherRevenues))
        return Entry::Stop;
    const CodeFinder::Rates record = heartStation ? CodeFinder::Rates(search.HSExamRecord) : CodeFinder::Rates(search.OtherRevenueRecord);
    const QString code = heartStation ? search.HSExamRecord.ResultCode : search.OtherRevenueRecord.ResultCode;
    const QString name = heartStation ? search.HSExamRecord.HSExam : search.OtherRevenueRecord.OtherRevenue;
    grid.txtEntry->setText(code);
    if (heartStation && modGlobals::ConfirmItemPostedToday(frame3->txtId->text(), code, dept))
        return Entry::Stop;
    if (grid.Check_Code(code)) {
        Refuse(ui::Icon::Information, QStringLiteral("Can't charge the same service."));
        return Entry::Stop;
    }
    m.SetTextMatrix(row, col::ItemCode, code);
    m.SetTextMatrix(row, col::Description, name);

    pricing::ChargeItem item;
    item.revenueId = m.TextMatrix(row, col::Department);
    item.itemCode = code;
    item.record = record;
    item.askMarkUp = [] { return charges::frmMarkUp::Ask(); };
    const pricing::ChargeLinePrice price =
        pricing::CashAssessmentPrice(pricing::CurrentPriceSwitches(), pricing::DatabasePriceLookups(), Visit(), item);
    m.SetTextMatrix(row, col::UnitPrice, Number(price.unitPrice));
    m.SetTextMatrix(row, col::ARCode, ARCode(dept));
    m.SetTextMatrix(row, col::Quantity, QStringLiteral("1"));
    m.SetTextMatrix(row, col::BasePrice, Number(price.basePrice));
    m.SetTextMatrix(row, col::Amount, Number(price.amount));
    m.SetTextMatrix(row, col::FixedRate, price.fixRate);
    return ZeroPriceCheck(grid, row);
}

Entry frmCashAssessment::DoctorItem(itemgrid::ItemEntryGrid& grid, int row)
{
    auto& m = grid.Grid();
    CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
    if (!search.SearchListing(grid.txtEntry->text(), CodeFinder::kDoctors))
        return Entry::Stop;
    const QString code = search.DoctorRecord.ResultCode;
    grid.txtEntry->setText(code);
    m.SetTextMatrix(row, col::ItemCode, code);
    m.SetTextMatrix(row, col::Description,
                    search.DoctorRecord.LastName.trimmed() + QStringLiteral(", ") + search.DoctorRecord.FirstName.trimmed());
    m.SetTextMatrix(row, col::Quantity, QStringLiteral("1"));
    // Until a fee is priced the line holds none, so a doctor changed on a priced line never keeps the old fee.
    m.BlankLine(row, col::UnitPrice, col::Amount);
    m.SetTextMatrix(row, col::BasePrice, {});

    const pricing::PriceSwitches switches = pricing::CurrentPriceSwitches();
    pricing::ChargeItem item;
    item.revenueId = m.TextMatrix(row, col::Department);
    item.itemCode = code.trimmed();
    if (!switches.IsShowAmount || modGlobals::DoctorHasBillRate(code.trimmed())) {
        charges::frmDoctorsFee& fees = charges::frmDoctorsFee::Instance();
        fees.DoctorCode = code;
        fees.DoctorName = m.TextMatrix(row, col::Description);
        if (!fees.SearchRecord()) {
            Refuse(ui::Icon::Critical, QStringLiteral("No Record(s) found in the Doctor's Fee table! ") + kContactEDP);
            ClearLine(grid, row);
            return Entry::Stop;
        }
        const std::optional<double> fee = charges::frmDoctorsFee::Pick();
        if (!fee)
            return Entry::Stop;  // closed without a pick: the line stays unpriced
        item.pickDoctorFee = [fee] { return *fee; };
    }
    const pricing::ChargeLinePrice price = pricing::CashAssessmentPrice(switches, pricing::DatabasePriceLookups(), Visit(), item);
    m.SetTextMatrix(row, col::UnitPrice, Number(price.unitPrice));
    m.SetTextMatrix(row, col::Amount, Number(price.amount));
    m.SetTextMatrix(row, col::BasePrice, Number(price.basePrice));
    return ZeroPriceCheck(grid, row);
}

Entry frmCashAssessment::ZeroPriceCheck(itemgrid::ItemEntryGrid& grid, int row)
{
    if (NumberIn(grid.Grid().TextMatrix(row, col::UnitPrice)) > 0 || session::SiteSettings().IsShowAmount)
        return Entry::MoveOn;
    Refuse(ui::Icon::Critical, QStringLiteral("Record(s) indicate that the amount of the item is zero! ") + kContactEDP);
    ClearLine(grid, row);
    return Entry::Stop;
}

}  // namespace assessment
