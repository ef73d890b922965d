// Enter in the item column of Receivable Update: the department chooses the look-up (drugs and supplies
// from the inventory, doctors' fees, services of the department), and the found item becomes a line priced
// by the late-charge variant.
#include <QLineEdit>

#include "charges/ChargeGlobals.h"
#include "charges/dialogs/frmDoctorsFee.h"
#include "charges/dialogs/frmMarkUp.h"
#include "components/codes/CodeFinder.h"
#include "components/drugs/DrugCatalog.h"
#include "components/drugs/DrugLists.h"
#include "components/personfinder/PersonFinder.h"
#include "platform/ui/MsgBox.h"
#include "receivables/update/frmRecievable.h"
#include "session/checks/CatalogueLookups.h"
#include "session/checks/CheckValues.h"
#include "session/checks/InventoryLookups.h"
#include "session/checks/RateLookups.h"
#include "session/checks/ValueConversions.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/LateChargePolicy.h"
#include "session/lookups/PatientLookups.h"
#include "session/pricing/LateChargePrice.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "platform/ui/FormConstants.h"

namespace receivables {

namespace {

namespace col = itemgrid::latecharge;
using itemgrid::Entry;

using ui::kNotification;
const QString kContactEDP = QStringLiteral("\r\nPlease contact EDP for further assistance.");

using modGlobals::checks::PlainNumberText;
using modGlobals::checks::LeadingNumber;

void Refuse(ui::Icon icon, const QString& text) { ui::Notify(icon, kNotification, text); }

QString ARCode(const QString& dept) { return modGlobals::GetARCode(dept, QStringLiteral("ERM"), QStringLiteral("3")); }

// The line emptied but for its number, the cursor back on its department.
void ClearLine(itemgrid::ItemEntryGrid& grid, int row)
{
    grid.Grid().BlankLine(row, col::Department);
    grid.txtEntry->clear();
    grid.SetCurrentCell(row, col::Department);
    grid.PutTextBox(col::Department, row);
}

void WritePrice(itemgrid::ItemGridModel& m, int row, const pricing::ChargeLinePrice& price)
{
    m.SetTextMatrix(row, col::Quantity, PlainNumberText(price.quantity));
    m.SetTextMatrix(row, col::UnitPrice, PlainNumberText(price.unitPrice));
    m.SetTextMatrix(row, col::Amount, PlainNumberText(price.amount));
    m.SetTextMatrix(row, col::BasePrice, PlainNumberText(price.basePrice));
}

}  // namespace

pricing::PricedVisit frmRecievable::Visit() const
{
    const QString idNum = txtId->text().trimmed();
    // The patient type of the window's own stay, whatever the Patient List or the search last held.
    return {idNum, txtRoom->text().trimmed(), pricing::IsErVisit(idNum) ? QStringLiteral("O") : QStringLiteral("I"), IsVAPatient};
}

Entry frmRecievable::ItemEntered(itemgrid::ItemEntryGrid& grid)
{
    const int row = grid.Row();
    const QString column1 = grid.Grid().TextMatrix(row, col::Department);
    if (!grid.IsDepartmentCode(column1.trimmed()))
        return Entry::MoveOn;
    const QString dept = column1.trimmed();
    // Each look-up starts from nothing: no line inherits an earlier line's location, fee or mark-up.
    session::Checks().InventoryLocationID.clear();
    charges::Charges().SelectedDoctorFee = 0;
    charges::Charges().MarkUpValue = 0;
    charges::Charges().MarkUpOperation = 0;
    switch (pricing::LateChargeKind(dept, modGlobals::GetRevenueLocation(dept))) {
    case pricing::ItemKind::Stock:
        return StockItem(grid, row, dept);
    case pricing::ItemKind::Doctor:
        return DoctorItem(grid, row);
    default:
        return ServiceItem(grid, row, dept);
    }
}

Entry frmRecievable::StockItem(itemgrid::ItemEntryGrid& grid, int row, const QString& dept)
{
    auto& app = session::App();
    auto& m = grid.Grid();
    const QString location = session::Checks().InventoryLocationID;
    if (LeadingNumber(grid.txtEntry->text()) <= 0)
        grid.txtEntry->setText(app.components.DrugList->ShowList(*grid.txtEntry, false, location));
    DrugCatalog::DrugRecord& drug = app.components.DrugItem->Drug;
    const QString idNum = txtId->text().trimmed();
    if (!drug.SearchDrug(grid.txtEntry->text(), location, session::Switches().InventoryRoomClassRate() ? idNum : QString())) {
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
    if (session::Switches().CheckPNF() && !grid.txtEntry->text().isEmpty() &&
        modGlobals::GetLocationInventoryType(location) != QLatin1String("C") && !modGlobals::IsPNFItem(drug.DrugCode) &&
        modGlobals::IsCF4Required(idNum)) {
        if (session::Switches().NoPNFByPass()) {
            Refuse(ui::Icon::Information, QStringLiteral("Item is not under PNF list."));
            return Entry::Stop;
        }
        if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                       QStringLiteral("Item is not under PNF list. Would you like to continue?")) != ui::Button::Yes)
            return Entry::Stop;
    }
    m.SetTextMatrix(row, col::ItemCode, drug.DrugCode);
    m.SetTextMatrix(row, col::Description,
                    session::SiteSettings().AppendDrugDescCharge ? drug.DrugName + u' ' + drug.Description : drug.DrugName);
    pricing::ChargeItem item;
    item.revenueId = dept;
    item.itemCode = drug.DrugCode;
    item.hasInventoryLocation = true;
    item.sellingPriceIn = drug.Invent.SellingPriceIn;
    item.sellingPriceOut = drug.Invent.SellingPriceOut;
    item.locationId = location;
    WritePrice(m, row, pricing::LateChargePrice(pricing::CurrentPriceSwitches(), pricing::DatabasePriceLookups(), Visit(), item).line);
    m.SetTextMatrix(row, col::Location, location);
    m.SetTextMatrix(row, col::ARCode, ARCode(dept));
    if (session::Switches().ShowDosagePostMedicines() && modGlobals::IsPharmacyStockRevenue(dept))
        return DosageOfLine(grid, row, drug.DrugName, drug.Invent.StockOnHand);
    return ZeroPriceCheck(grid, row);
}

Entry frmRecievable::DosageOfLine(itemgrid::ItemEntryGrid& grid, int row, const QString& drugName, double stockOnHand)
{
    auto& m = grid.Grid();
    CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
    if (search.SearchListing(QString(), CodeFinder::kDosages)) {
        m.SetTextMatrix(row, col::DosageId, search.DosageRecord.ResultCode);
        // The dosage's frequency becomes the quantity; the amount stays as the item's price gave it.
        m.SetTextMatrix(row, col::Quantity, PlainNumberText(search.DosageRecord.Frequency));
        if (session::SiteSettings().AllowZeroOnHand && stockOnHand < search.DosageRecord.Frequency) {
            Refuse(ui::Icon::Critical,
                   QStringLiteral("There is no stock left for ") + drugName + QStringLiteral(". The system can't process the specified item."));
            m.BlankLine(row, col::ItemCode);
            grid.txtEntry->clear();
            grid.SetCurrentCell(row, col::ItemCode);
            grid.PutTextBox(col::ItemCode, row);
            return Entry::Stop;
        }
    } else if (m.TextMatrix(row, col::DosageId).isEmpty()) {
        Refuse(ui::Icon::Critical,
               QStringLiteral("DOSAGE ID for ") + drugName + QStringLiteral(" is empty. The system can't process the specified item."));
        grid.SetCurrentCell(row, col::ItemCode);
        grid.PutTextBox(col::ItemCode, row);
        return Entry::Stop;
    }
    return ZeroPriceCheck(grid, row);
}

Entry frmRecievable::ServiceItem(itemgrid::ItemEntryGrid& grid, int row, const QString& dept)
{
    auto& app = session::App();
    auto& m = grid.Grid();
    CodeFinder::clsCodeSearch& search = *app.components.CodeSearch;
    search.OtherSectionID = dept;
    if (!search.SearchListing(grid.txtEntry->text().trimmed(), CodeFinder::kOtherRevenues))
        return Entry::Stop;
    const CodeFinder::Rates record(search.OtherRevenueRecord);
    const QString code = search.OtherRevenueRecord.ResultCode;
    grid.txtEntry->setText(code);
    if (grid.Check_Code(code)) {
        Refuse(ui::Icon::Information, QStringLiteral("Can't charge the same Service."));
        return Entry::Stop;
    }
    m.SetTextMatrix(row, col::ItemCode, code);
    m.SetTextMatrix(row, col::Description, search.OtherRevenueRecord.OtherRevenue);
    // The stay as it stands now: the rate look-ups read it.
    PersonFinder::clsPatientSearch& patients = *app.components.PatientSearch;
    if (pricing::IsErVisit(txtId->text().trimmed()))
        patients.PatientClass.clsOutPatient.Refresh();
    else
        patients.Admission.Refresh();

    pricing::ChargeItem item;
    item.revenueId = dept;
    item.itemCode = code;
    item.record = record;
    item.askMarkUp = [] { return charges::frmMarkUp::Ask(); };
    const pricing::LateChargeLinePrice price =
        pricing::LateChargePrice(pricing::CurrentPriceSwitches(), pricing::DatabasePriceLookups(), Visit(), item);
    app.patient.CurrentPatient.RoomClassID = price.patientRateClass;
    m.SetTextMatrix(row, col::ARCode, ARCode(dept));
    WritePrice(m, row, price.line);
    m.SetTextMatrix(row, col::MarkUp, price.line.markUpText);
    return ZeroPriceCheck(grid, row);
}

Entry frmRecievable::DoctorItem(itemgrid::ItemEntryGrid& grid, int row)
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

    pricing::ChargeItem item;
    item.revenueId = m.TextMatrix(row, col::Department);
    item.itemCode = code.trimmed();
    if (modGlobals::DoctorHasBillRate(code.trimmed()) || !session::SiteSettings().IsShowAmount) {
        charges::frmDoctorsFee& fees = charges::frmDoctorsFee::Instance();
        fees.DoctorCode = code;
        fees.DoctorName = m.TextMatrix(row, col::Description);
        if (!fees.SearchRecord()) {
            Refuse(ui::Icon::Critical, QStringLiteral("No Record(s) found in the Doctor's Fee table! ") + kContactEDP);
            ClearLine(grid, row);
            return Entry::Stop;
        }
        // Closed without a pick: the line stays unpriced, never at an earlier doctor's fee.
        const double fee = charges::frmDoctorsFee::Pick().value_or(0);
        item.pickDoctorFee = [fee] { return fee; };
    }
    const pricing::ChargeLinePrice price =
        pricing::LateChargePrice(pricing::CurrentPriceSwitches(), pricing::DatabasePriceLookups(), Visit(), item).line;
    WritePrice(m, row, price);
    return ZeroPriceCheck(grid, row);
}

Entry frmRecievable::ZeroPriceCheck(itemgrid::ItemEntryGrid& grid, int row)
{
    if (LeadingNumber(grid.Grid().TextMatrix(row, col::UnitPrice)) > 0 || session::SiteSettings().IsShowAmount)
        return Entry::MoveOn;
    Refuse(ui::Icon::Critical, QStringLiteral("Record(s) indicate that the amount of the item is zero! ") + kContactEDP);
    // The line keeps its number, so the lines stay numbered without a gap.
    ClearLine(grid, row);
    return Entry::Stop;
}

}  // namespace receivables
