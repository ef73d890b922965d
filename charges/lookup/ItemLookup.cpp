#include "charges/lookup/ItemLookup.h"

#include <QLineEdit>

#include "charges/ChargeGlobals.h"
#include "charges/dialogs/frmDoctorsFee.h"
#include "components/drugs/DrugCatalog.h"
#include "components/drugs/DrugLists.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/CatalogueLookups.h"
#include "session/checks/CheckValues.h"
#include "session/checks/InventoryLookups.h"
#include "session/checks/RateLookups.h"
#include "session/checks/ValueConversions.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/lookups/PatientLookups.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "platform/ui/FormConstants.h"

namespace charges {

namespace {

using itemgrid::Entry;

using ui::kNotification;
const QString kContactEDP = QStringLiteral("\r\nPlease contact EDP for further assistance.");

using modGlobals::checks::PlainNumberText;


template <class Record>
FoundItem Found(const Record& record, const QString& name)
{
    return {record.ResultCode, name, record};
}

// Each kind of the code search that has prices: where its record keeps the code, the name and the rates.
std::optional<FoundItem> RecordOfKind(const CodeFinder::clsCodeSearch& s, qint32 kind)
{
    switch (kind) {
    case CodeFinder::kOtherRevenues:
        return Found(s.OtherRevenueRecord, s.OtherRevenueRecord.OtherRevenue);
    case CodeFinder::kLaboratory:
        return Found(s.LABExamRecord, s.LABExamRecord.LabExam);
    case CodeFinder::kXRay:
        return Found(s.XRayExamRecord, s.XRayExamRecord.XrayExam);
    case CodeFinder::kUltrasound:
        return Found(s.UltraSoundRecord, s.UltraSoundRecord.UltraExam);
    case CodeFinder::kCTExams:
        return Found(s.CTExamRecord, s.CTExamRecord.CTExam);
    case CodeFinder::kHeartStation:
        return Found(s.HSExamRecord, s.HSExamRecord.HSExam);
    case CodeFinder::kNuclear:
        return Found(s.NuclearExamRecord, s.NuclearExamRecord.NuclearExam);
    case CodeFinder::kPhysicalTherapy:
        return Found(s.PTExamRecord, s.PTExamRecord.PTExam);
    case CodeFinder::kRespiratory:
        return Found(s.RTSExamRecord, s.RTSExamRecord.RTSExam);
    case CodeFinder::kDoctors:
        return FoundItem{s.DoctorRecord.ResultCode,
                         s.DoctorRecord.LastName.trimmed() + QStringLiteral(", ") + s.DoctorRecord.FirstName.trimmed(),
                         {}};
    default:
        return std::nullopt;
    }
}

}  // namespace

void ItemLookup::Refuse(ui::Icon icon, const QString& text) { ui::Notify(icon, kNotification, text); }

itemgrid::ItemGridModel& ItemLookup::Cells() { return grid_.Grid(); }

std::optional<ItemLookup::Line> ItemLookup::Begin()
{
    Line line;
    line.row = grid_.Row();
    const QString stored = Cells().TextMatrix(line.row, v_.col.department);
    if (!grid_.IsDepartmentCode(v_.departmentTrimmed ? stored.trimmed() : stored))
        return std::nullopt;
    line.dept = stored.trimmed();
    session::Checks().InventoryLocationID.clear();
    ChargeValues& values = Charges();
    values.SelectedDoctorFee = 0;
    values.MarkUpValue = 0;
    values.MarkUpOperation = 0;
    values.PSIReadingResult = 0;
    line.hasLocation = modGlobals::GetRevenueLocation(line.dept);
    line.kind = v_.kindOf(stored, line.hasLocation);
    return line;
}

Entry ItemLookup::Run(const KindWork& work)
{
    const std::optional<Line> line = Begin();
    if (!line)
        return Entry::MoveOn;
    switch (line->kind) {
    case pricing::ItemKind::Stock:
        return work.stock(*this, *line);
    case pricing::ItemKind::HeartStation:
        return (work.heartStation ? work.heartStation : work.service)(*this, *line);
    case pricing::ItemKind::Doctor:
        return work.doctor(*this, *line);
    case pricing::ItemKind::OtherRevenue:
        break;
    }
    return work.service(*this, *line);
}

const DrugCatalog::DrugRecord* ItemLookup::StockLine(const Line& line, const QString& idNum)
{
    const QString location = session::Checks().InventoryLocationID;
    const DrugCatalog::DrugRecord* drug = FindDrug(line.row, location);
    if (!drug || OutsidePNF(location, idNum))
        return nullptr;
    pricing::ChargeItem item = DrugItem(line.dept, *drug, location);
    item.hasInventoryLocation = true;  // the stock path is taken only for a department with a location
    WriteDrug(line.row, *drug, location, v_.price(item));
    WriteARCode(line.row, line.dept);
    return drug;
}

DrugCatalog::DrugRecord* ItemLookup::FindDrug(int row, const QString& location)
{
    auto& app = session::App();
    QString code = grid_.txtEntry->text();
    if (modGlobals::checks::LeadingNumber(code) <= 0) {
        code = app.components.DrugList->ShowList(*grid_.txtEntry, false, location);
        grid_.txtEntry->setText(code);
        if (code.isEmpty() && !v_.closedListLookedUp)
            return nullptr;  // the list closed without a choice
    }
    if (v_.refusedBeforeSearch && v_.refusedBeforeSearch(row, code))
        return nullptr;
    DrugCatalog::DrugRecord& drug = app.components.DrugItem->Drug;
    if (!drug.SearchDrug(code, location, v_.drugVisit ? v_.drugVisit() : QString())) {
        Refuse(ui::Icon::Information, QStringLiteral("Code does not exist."));
        return nullptr;
    }
    if (v_.refuseInactive && drug.Status) {
        Refuse(ui::Icon::Warning, QStringLiteral("Record is inactive. Please check build file of items."));
        return nullptr;
    }
    const auto noStock = [&] {
        if (!v_.refuseNoStock || !session::SiteSettings().AllowZeroOnHand || drug.Invent.StockOnHand > 0)
            return false;
        Refuse(ui::Icon::Critical, drug.DrugName + QStringLiteral(" has no stocks left. The system can't process the specified item."));
        return true;
    };
    if (v_.stockCheckedBeforeDuplicate && noStock())
        return nullptr;
    grid_.txtEntry->setText(drug.DrugCode);
    if (v_.postedToday && v_.postedToday(drug.DrugCode))
        return nullptr;
    if (Repeated(drug.DrugCode, v_.sameStock)) {
        Cells().SetTextMatrix(row, v_.col.description, {});
        return nullptr;
    }
    if (!v_.stockCheckedBeforeDuplicate && noStock())
        return nullptr;
    return &drug;
}

pricing::ChargeItem ItemLookup::DrugItem(const QString& dept, const DrugCatalog::DrugRecord& drug, const QString& location) const
{
    pricing::ChargeItem item;
    item.revenueId = dept;
    item.itemCode = drug.DrugCode;
    item.hasInventoryLocation = !location.isEmpty();
    item.sellingPriceIn = drug.Invent.SellingPriceIn;
    item.sellingPriceOut = drug.Invent.SellingPriceOut;
    item.locationId = location;
    return item;
}

void ItemLookup::WriteDrug(int row, const DrugCatalog::DrugRecord& drug, const QString& location, const pricing::ChargeLinePrice& price)
{
    auto& m = Cells();
    m.SetTextMatrix(row, v_.col.itemCode, drug.DrugCode);
    m.SetTextMatrix(row, v_.col.description,
                    session::SiteSettings().AppendDrugDescCharge ? drug.DrugName + u' ' + drug.Description : drug.DrugName);
    WritePrice(row, price);
    if (v_.col.location >= 0)
        m.SetTextMatrix(row, v_.col.location, location);
}

std::optional<FoundItem> ItemLookup::Search(const QString& text, qint32 kind, const QString& section)
{
    CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
    if (kind == CodeFinder::kOtherRevenues)
        search.OtherSectionID = section;
    if (!search.SearchListing(text, kind))
        return std::nullopt;
    return RecordOfKind(search, kind);
}

bool ItemLookup::Repeated(const QString& code, const QString& refusal)
{
    grid_.txtEntry->setText(code);
    if (!grid_.Check_Code(code))
        return false;
    Refuse(ui::Icon::Information, refusal);
    return true;
}

std::optional<FoundItem> ItemLookup::FindDoctor(int row)
{
    std::optional<FoundItem> doctor = Search(grid_.txtEntry->text(), CodeFinder::kDoctors);
    if (!doctor)
        return std::nullopt;
    grid_.txtEntry->setText(doctor->code);
    auto& m = Cells();
    m.SetTextMatrix(row, v_.col.itemCode, doctor->code);
    m.SetTextMatrix(row, v_.col.description, doctor->name);
    m.SetTextMatrix(row, v_.col.quantity, QStringLiteral("1"));
    for (int money : {v_.col.unitPrice, v_.col.amount, v_.col.basePrice})
        if (money >= 0)
            m.SetTextMatrix(row, money, {});
    ForgetOxygenReading(row);
    return doctor;
}

std::optional<double> ItemLookup::PickDoctorFee(int row, bool& noRows)
{
    frmDoctorsFee& fees = frmDoctorsFee::Instance();
    fees.DoctorCode = Cells().TextMatrix(row, v_.col.itemCode);
    fees.DoctorName = Cells().TextMatrix(row, v_.col.description);
    noRows = !fees.SearchRecord();
    if (noRows) {
        Refuse(ui::Icon::Critical, QStringLiteral("No Record(s) found in the Doctor's Fee table! ") + kContactEDP);
        ClearLine(row, v_.doctorClearedFrom >= 0 ? v_.doctorClearedFrom : v_.clearedFrom);
        return std::nullopt;
    }
    return frmDoctorsFee::Pick();
}

Entry ItemLookup::DoctorLine(const Line& line)
{
    const int row = line.row;
    const std::optional<FoundItem> doctor = FindDoctor(row);
    if (!doctor)
        return Entry::Stop;
    pricing::ChargeItem item;
    item.revenueId = Cells().TextMatrix(row, v_.col.department);
    item.itemCode = doctor->code.trimmed();
    if (modGlobals::DoctorHasBillRate(doctor->code.trimmed()) || !session::SiteSettings().IsShowAmount) {
        bool noRows = false;
        const std::optional<double> picked = PickDoctorFee(row, noRows);
        if (noRows || (!picked && v_.feeListClosedStops))
            return Entry::Stop;
        // Closed without a pick, where that does not stop: no fee, never an earlier doctor's.
        const double fee = picked.value_or(0);
        item.pickDoctorFee = [fee] { return fee; };
    }
    WritePrice(row, v_.price(item));
    return ZeroPriceCheck(row);
}

void ItemLookup::WritePrice(int row, const pricing::ChargeLinePrice& price, bool withQuantity)
{
    auto& m = Cells();
    if (withQuantity)
        m.SetTextMatrix(row, v_.col.quantity, PlainNumberText(price.quantity));
    m.SetTextMatrix(row, v_.col.unitPrice, PlainNumberText(price.unitPrice));
    m.SetTextMatrix(row, v_.col.amount, PlainNumberText(price.amount));
    if (v_.col.basePrice >= 0)
        m.SetTextMatrix(row, v_.col.basePrice, PlainNumberText(price.basePrice));
    if (price.fixRateSet && v_.col.fixedRate >= 0)
        m.SetTextMatrix(row, v_.col.fixedRate, price.fixRate);
    if (v_.col.markUpText >= 0)
        m.SetTextMatrix(row, v_.col.markUpText, price.markUpText);
    if (v_.col.unused >= 0)
        m.SetTextMatrix(row, v_.col.unused, {});
    ForgetOxygenReading(row);
}

void ItemLookup::ForgetOxygenReading(int row)
{
    if (v_.col.oxygenReading >= 0)
        Cells().BlankLine(row, v_.col.oxygenReading, v_.col.oxygenReading + 3);
}

void ItemLookup::WriteARCode(int row, const QString& dept)
{
    if (v_.col.arCode >= 0)
        Cells().SetTextMatrix(row, v_.col.arCode, modGlobals::GetARCode(dept, QStringLiteral("ERM"), v_.arTransactionKind));
}

Entry ItemLookup::ZeroPriceCheck(int row)
{
    if (modGlobals::checks::LeadingNumber(Cells().TextMatrix(row, v_.col.unitPrice)) > 0 || session::SiteSettings().IsShowAmount)
        return Entry::MoveOn;
    Refuse(ui::Icon::Critical, v_.zeroPrice + kContactEDP);
    ClearLine(row);
    return Entry::Stop;
}

void ItemLookup::ClearLine(int row) { ClearLine(row, v_.clearedFrom); }

void ItemLookup::ClearLine(int row, int from)
{
    Cells().BlankLine(row, from);
    grid_.txtEntry->clear();
    MoveTo(row, v_.col.department);
}

void ItemLookup::MoveTo(int row, int column)
{
    if (v_.boxPutBack) {
        grid_.SetCurrentCell(row, column);
        grid_.PutTextBox(column, row);
        return;
    }
    grid_.txtEntry->hide();
    grid_.SetCurrentCell(row, column);
    grid_.mshflexEntry_EnterCell();
}

bool ItemLookup::OutsidePNF(const QString& location, const QString& idNum)
{
    if (!session::Switches().CheckPNF() || grid_.txtEntry->text().isEmpty() ||
        modGlobals::GetLocationInventoryType(location) == QLatin1String("C") || modGlobals::IsPNFItem(grid_.txtEntry->text()) ||
        !modGlobals::IsCF4Required(idNum))
        return false;
    if (session::Switches().NoPNFByPass()) {
        Refuse(ui::Icon::Information, QStringLiteral("Item is not under PNF list."));
        return true;
    }
    return ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                      QStringLiteral("Item is not under PNF list. Would you like to continue?")) != ui::Button::Yes;
}

bool ItemLookup::DosageRefused(int row, const QString& dept, const QString& drugName, double stockOnHand)
{
    if (!session::Switches().ShowDosagePostMedicines() || !modGlobals::IsPharmacyStockRevenue(dept))
        return false;
    auto& m = Cells();
    CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
    // The cursor goes back to the item; the window that places the box itself puts it there too.
    const auto backToItem = [&] {
        grid_.SetCurrentCell(row, v_.col.itemCode);
        if (v_.boxPutBack)
            grid_.PutTextBox(v_.col.itemCode, row);
    };
    if (search.SearchListing(QString(), CodeFinder::kDosages)) {
        m.SetTextMatrix(row, v_.col.dosageId, search.DosageRecord.ResultCode);
        // The dosage's frequency becomes the quantity; the amount stays as the item's price gave it.
        m.SetTextMatrix(row, v_.col.quantity, PlainNumberText(search.DosageRecord.Frequency));
        if (session::SiteSettings().AllowZeroOnHand && stockOnHand < search.DosageRecord.Frequency) {
            Refuse(ui::Icon::Critical,
                   QStringLiteral("There is no stock left for ") + drugName + QStringLiteral(". The system can't process the specified item."));
            m.BlankLine(row, v_.col.itemCode);
            grid_.txtEntry->clear();
            backToItem();
            return true;
        }
    } else if (m.TextMatrix(row, v_.col.dosageId).isEmpty()) {
        Refuse(ui::Icon::Critical,
               QStringLiteral("DOSAGE ID for ") + drugName + QStringLiteral(" is empty. The system can't process the specified item."));
        backToItem();
        return true;
    }
    return false;
}

}  // namespace charges
