// Enter in the item column of Post Charges: the department's kind chooses the look-up (drugs and
// supplies from the inventory, services and heart-station exams from the code search, doctors' fees),
// and the found item becomes a priced line.
#include <QLineEdit>

#include "charges/window/ChargeData.h"
#include "charges/ChargeGlobals.h"
#include "charges/window/frmCharge.h"
#include "charges/dialogs/frmDoctorsFee.h"
#include "charges/dialogs/frmMarkUp.h"
#include "components/codes/CodeFinder.h"
#include "components/drugs/DrugCatalog.h"
#include "components/drugs/DrugLists.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/CatalogueLookups.h"
#include "session/checks/InventoryLookups.h"
#include "session/checks/RateLookups.h"
#include "session/checks/RequestChecks.h"
#include "session/checks/ValueConversions.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/lookups/PatientLookups.h"
#include "session/pricing/PostChargesPrice.h"
#include "session/pricing/PriceLookups.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"
#include "session/checks/CheckValues.h"
#include "platform/ui/FormConstants.h"

namespace charges {

namespace {

namespace col = itemgrid::postcharges;
using itemgrid::Entry;

using ui::kNotification;
const QString kContactEDP = QStringLiteral("\r\nPlease contact EDP for further assistance.");

using modGlobals::checks::PlainNumberText;
using modGlobals::checks::LeadingNumber;

void Refuse(ui::Icon icon, const QString& text) { ui::Notify(icon, kNotification, text); }

QString ARCode(const QString& dept) { return modGlobals::GetARCode(dept, QStringLiteral("ERM"), QStringLiteral("1")); }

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

void frmCharge::ClearRowFrom(itemgrid::ItemEntryGrid& grid, int row, int first)
{
    grid.Grid().BlankLine(row, first);
    ReenterColumn(grid, row, col::Department);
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

Entry frmCharge::ItemEntered(itemgrid::ItemEntryGrid& grid)
{
    const int row = grid.Row();
    const QString column1 = grid.Grid().TextMatrix(row, col::Department);
    if (!grid.IsDepartmentCode(column1))
        return Entry::MoveOn;
    const QString dept = column1.trimmed();
    // Each look-up starts from nothing: a department without a location must not inherit the last one's.
    session::Checks().InventoryLocationID.clear();
    admissionType_ = pricing::ReadAdmissionTypeMarkUp(pricing::CurrentPriceSwitches(), pricing::DatabasePriceLookups(),
                                                      txtId->text().trimmed());
    const bool hasLocation = modGlobals::GetRevenueLocation(dept);
    switch (pricing::KindOfDepartment(column1, hasLocation)) {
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

Entry frmCharge::StockItem(itemgrid::ItemEntryGrid& grid, int row, const QString& dept)
{
    auto& app = session::App();
    auto& m = grid.Grid();
    const QString location = session::Checks().InventoryLocationID;
    QString code = grid.txtEntry->text();
    if (LeadingNumber(code) <= 0) {
        code = app.components.DrugList->ShowList(*grid.txtEntry, false, location);
        grid.txtEntry->setText(code);
        if (code.isEmpty())
            return Entry::Stop;
    }
    if (RestrictedForOwnAccount(code, m.TextMatrix(row, col::Department))) {
        m.SetTextMatrix(row, col::ItemCode, {});
        m.SetTextMatrix(row, col::Description, {});
        return Entry::Stop;
    }
    DrugCatalog::DrugRecord& drug = app.components.DrugItem->Drug;
    const bool byVisit = app.site.SiteCode == QLatin1String("JXP") ? InventorySwitch89 : session::Switches().InventoryRoomClassRate();
    if (!drug.SearchDrug(code, location, byVisit ? txtId->text().trimmed() : QString())) {
        Refuse(ui::Icon::Information, QStringLiteral("Code does not exist."));
        return Entry::Stop;
    }
    // An inactive item is refused however it was found, typed or picked from the list.
    if (drug.Status) {
        Refuse(ui::Icon::Warning, QStringLiteral("Record is inactive. Please check build file of items."));
        return Entry::Stop;
    }
    if (session::SiteSettings().AllowZeroOnHand && drug.Invent.StockOnHand <= 0) {
        Refuse(ui::Icon::Critical, drug.DrugName + QStringLiteral(" has no stocks left. The system can't process the specified item."));
        return Entry::Stop;
    }
    grid.txtEntry->setText(drug.DrugCode);
    if (modGlobals::ConfirmItemPostedToday(txtId->text(), drug.DrugCode, dept))
        return Entry::Stop;
    if (grid.Check_Code(drug.DrugCode)) {
        Refuse(ui::Icon::Information, QStringLiteral("Can't charge the same medicine or supply."));
        m.SetTextMatrix(row, col::Description, {});
        return Entry::Stop;
    }
    if (session::Switches().CheckPNF() && !grid.txtEntry->text().isEmpty() &&
        modGlobals::GetLocationInventoryType(location) != QLatin1String("C") && !modGlobals::IsPNFItem(drug.DrugCode) &&
        modGlobals::IsCF4Required(txtId->text().trimmed())) {
        if (session::Switches().NoPNFByPass()) {
            Refuse(ui::Icon::Information, QStringLiteral("Item is not under PNF list."));
            return Entry::Stop;
        }
        if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                       QStringLiteral("Item is not under PNF list. Would you like to continue?")) != ui::Button::Yes)
            return Entry::Stop;
    }
    pricing::ChargeItem item;
    item.revenueId = dept;
    item.itemCode = drug.DrugCode;
    item.hasInventoryLocation = true;
    item.sellingPriceIn = drug.Invent.SellingPriceIn;
    item.sellingPriceOut = drug.Invent.SellingPriceOut;
    item.locationId = location;
    const pricing::ChargeLinePrice price =
        pricing::PostChargesPrice(pricing::CurrentPriceSwitches(), pricing::DatabasePriceLookups(), Visit(), item);
    m.SetTextMatrix(row, col::ItemCode, drug.DrugCode);
    m.SetTextMatrix(row, col::Description,
                    session::SiteSettings().AppendDrugDescCharge ? drug.DrugName + u' ' + drug.Description : drug.DrugName);
    m.SetTextMatrix(row, col::Quantity, QStringLiteral("1"));
    m.SetTextMatrix(row, col::UnitPrice, PlainNumberText(price.unitPrice));
    m.SetTextMatrix(row, col::Amount, PlainNumberText(price.amount));
    m.SetTextMatrix(row, col::Location, location);
    m.SetTextMatrix(row, col::ARCode, ARCode(dept));
    m.SetTextMatrix(row, col::BasePrice, PlainNumberText(price.basePrice));
    m.SetTextMatrix(row, col::Unused, {});

    if (session::Switches().ShowDosagePostMedicines() && modGlobals::IsPharmacyStockRevenue(m.TextMatrix(row, col::Department))) {
        CodeFinder::clsCodeSearch& search = *app.components.CodeSearch;
        if (search.SearchListing(QString(), CodeFinder::kDosages)) {
            m.SetTextMatrix(row, col::DosageId, search.DosageRecord.ResultCode);
            m.SetTextMatrix(row, col::Quantity, PlainNumberText(search.DosageRecord.Frequency));
            if (session::SiteSettings().AllowZeroOnHand && drug.Invent.StockOnHand < search.DosageRecord.Frequency) {
                Refuse(ui::Icon::Critical, QStringLiteral("There is no stock left for ") + drug.DrugName +
                                               QStringLiteral(". The system can't process the specified item."));
                m.BlankLine(row, col::ItemCode);
                grid.txtEntry->clear();
                grid.SetCurrentCell(row, col::ItemCode);
                return Entry::Stop;
            }
        } else if (m.TextMatrix(row, col::DosageId).isEmpty()) {
            Refuse(ui::Icon::Critical, QStringLiteral("DOSAGE ID for ") + drug.DrugName +
                                           QStringLiteral(" is empty. The system can't process the specified item."));
            grid.SetCurrentCell(row, col::ItemCode);
            return Entry::Stop;
        }
    }
    return Entry::MoveOn;
}

Entry frmCharge::ServiceItem(itemgrid::ItemEntryGrid& grid, int row, const QString& dept, bool heartStation)
{
    auto& app = session::App();
    auto& m = grid.Grid();
    CodeFinder::clsCodeSearch& search = *app.components.CodeSearch;
    if (!heartStation)
        search.OtherSectionID = dept;
    if (!search.SearchListing(grid.txtEntry->text().trimmed(), heartStation ? CodeFinder::kHeartStation : CodeFinder::kOtherRevenues))
        return Entry::Stop;
    const CodeFinder::Rates record = heartStation ? CodeFinder::Rates(search.HSExamRecord) : CodeFinder::Rates(search.OtherRevenueRecord);
    const QString code = heartStation ? search.HSExamRecord.ResultCode : search.OtherRevenueRecord.ResultCode;
    const QString name = heartStation ? search.HSExamRecord.HSExam : search.OtherRevenueRecord.OtherRevenue;
    grid.txtEntry->setText(code);
    if (modGlobals::ConfirmItemPostedToday(txtId->text(), code, dept))
        return Entry::Stop;
    const auto restricted = [&] {
        if (!RestrictedForOwnAccount(code, m.TextMatrix(row, col::Department)))
            return false;
        m.SetTextMatrix(row, col::ItemCode, {});
        m.SetTextMatrix(row, col::Description, {});
        return true;
    };
    // A heart-station exam is tested for the restriction before the duplicate, a service after it.
    if (heartStation && restricted())
        return Entry::Stop;
    if (grid.Check_Code(code)) {
        Refuse(ui::Icon::Information,
               heartStation ? QStringLiteral("Can't charge the same service.") : QStringLiteral("Can't charge the same Service."));
        return Entry::Stop;
    }
    m.SetTextMatrix(row, col::ItemCode, code);
    m.SetTextMatrix(row, col::Description, name);
    if (!heartStation && restricted())
        return Entry::Stop;

    pricing::ChargeItem item;
    item.revenueId = dept;
    item.itemCode = code;
    item.record = record;
    item.askMarkUp = [] { return frmMarkUp::Ask(); };
    const pricing::ChargeLinePrice price =
        pricing::PostChargesPrice(pricing::CurrentPriceSwitches(), pricing::DatabasePriceLookups(), Visit(), item);
    m.SetTextMatrix(row, col::ARCode, ARCode(dept));
    m.SetTextMatrix(row, col::Quantity, QStringLiteral("1"));
    m.SetTextMatrix(row, col::UnitPrice, PlainNumberText(price.unitPrice));
    m.SetTextMatrix(row, col::BasePrice, PlainNumberText(price.basePrice));
    m.SetTextMatrix(row, col::Amount, PlainNumberText(price.amount));
    m.SetTextMatrix(row, col::Unused, {});
    if (!heartStation && dept == QLatin1String("ER"))
        m.SetTextMatrix(row, col::MarkUp, price.markUpText);
    m.SetTextMatrix(row, col::FixedRate, price.fixRate);
    return ZeroPriceCheck(grid, row);
}

Entry frmCharge::DoctorItem(itemgrid::ItemEntryGrid& grid, int row)
{
    auto& app = session::App();
    auto& m = grid.Grid();
    CodeFinder::clsCodeSearch& search = *app.components.CodeSearch;
    if (!search.SearchListing(grid.txtEntry->text(), CodeFinder::kDoctors))
        return Entry::Stop;
    const QString code = search.DoctorRecord.ResultCode;
    grid.txtEntry->setText(code);
    m.SetTextMatrix(row, col::ItemCode, code);
    m.SetTextMatrix(row, col::Description,
                    search.DoctorRecord.LastName.trimmed() + QStringLiteral(", ") + search.DoctorRecord.FirstName.trimmed());
    m.SetTextMatrix(row, col::Quantity, QStringLiteral("1"));

    pricing::ChargeItem item;
    item.revenueId = m.TextMatrix(row, col::Department);
    item.itemCode = code.trimmed();
    const bool byRate = !modGlobals::DoctorHasBillRate(code.trimmed()) && session::SiteSettings().IsShowAmount;
    if (!byRate) {
        frmDoctorsFee& fees = frmDoctorsFee::Instance();
        fees.DoctorCode = code;
        fees.DoctorName = m.TextMatrix(row, col::Description);
        if (!fees.SearchRecord()) {
            Refuse(ui::Icon::Critical, QStringLiteral("No Record(s) found in the Doctor's Fee table! ") + kContactEDP);
            grid.txtEntry->clear();
            ClearRowFrom(grid, row, col::Department);
            return Entry::Stop;
        }
        // Closed without a pick: the line keeps what it held and the cursor stays on the doctor.
        const std::optional<double> fee = frmDoctorsFee::Pick();
        if (!fee)
            return Entry::Stop;
        item.pickDoctorFee = [fee] { return *fee; };
    }
    const pricing::ChargeLinePrice price =
        pricing::PostChargesPrice(pricing::CurrentPriceSwitches(), pricing::DatabasePriceLookups(), Visit(), item);
    m.SetTextMatrix(row, col::UnitPrice, PlainNumberText(price.unitPrice));
    m.SetTextMatrix(row, col::Amount, PlainNumberText(price.unitPrice));
    m.SetTextMatrix(row, col::BasePrice, PlainNumberText(price.unitPrice));
    m.SetTextMatrix(row, col::Unused, {});
    return ZeroPriceCheck(grid, row);
}

Entry frmCharge::ZeroPriceCheck(itemgrid::ItemEntryGrid& grid, int row)
{
    if (LeadingNumber(grid.Grid().TextMatrix(row, col::UnitPrice)) > 0 || session::SiteSettings().IsShowAmount)
        return Entry::MoveOn;
    Refuse(ui::Icon::Critical, QStringLiteral("Record(s) indicate that the amount of the item is zero(0)! ") + kContactEDP);
    ClearRowFrom(grid, row, col::Number);
    return Entry::Stop;
}

}  // namespace charges
