// Enter in the item column of the clinical departments' assessment: a department with a stock location
// takes drugs, supplies and packages; "MD" a doctor, whose fee is typed; any other department first its
// section of other revenue, then its own exam catalogue. A catalogue line ends with the mark-up, the
// remarks and the lab specimen.
#include <QLineEdit>

#include "assessment/AssessmentGlobals.h"
#include "assessment/AssessmentHeader.h"
#include "assessment/AssessmentLookup.h"
#include "assessment/clinical/frmAssessmentClinical.h"
#include "assessment/clinical/frmClinicalAssessmentRemarks.h"
#include "charges/dialogs/frmMarkUp.h"
#include "charges/lookup/ItemLookup.h"
#include "components/drugs/DrugCatalog.h"
#include "components/drugs/DrugLists.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/CheckValues.h"
#include "session/checks/RateLookups.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/pricing/ClinicalAssessmentPrice.h"

namespace assessment {

namespace {

namespace clinicalcol = itemgrid::clinicalassessment;
using itemgrid::Entry;

const QString kCentralSupplyLocation = QStringLiteral("21");

// Each department's own exam catalogue, searched when its section of other revenue has no such item.
struct ExamCatalogue {
    const char* dept;
    qint32 kind;
};
constexpr ExamCatalogue kExamCatalogues[] = {
    {"LB", CodeFinder::kLaboratory}, {"XR", CodeFinder::kXRay},    {"US", CodeFinder::kUltrasound},
    {"CT", CodeFinder::kCTExams},    {"HS", CodeFinder::kHeartStation}, {"NU", CodeFinder::kNuclear},
    {"PT", CodeFinder::kPhysicalTherapy}, {"PA", CodeFinder::kRespiratory},
};

std::optional<qint32> ExamKindOf(const QString& dept)
{
    for (const ExamCatalogue& c : kExamCatalogues)
        if (dept == QLatin1String(c.dept))
            return c.kind;
    return std::nullopt;
}

// "Use Portable Machine?": the X-ray asks with the question icon, the ultrasound with the information icon.
bool AskPortable(const QString& dept)
{
    const ui::Icon icon = dept == QLatin1String("US") ? ui::Icon::Information : ui::Icon::Question;
    return ui::MsgBox(icon, ui::Buttons::YesNo, QStringLiteral("Confirmation"), QStringLiteral("Use Portable Machine?")) ==
           ui::Button::Yes;
}

}  // namespace

charges::ItemLookup frmAssessmentClinical::Lookup(itemgrid::ItemEntryGrid& grid) const
{
    charges::ItemLookupVariant v = AssessmentLookupVariant(*frame3);
    v.col = {.department = clinicalcol::Department, .itemCode = clinicalcol::ItemCode, .description = clinicalcol::Description, .quantity = clinicalcol::Quantity,
             .unitPrice = clinicalcol::UnitPrice, .amount = clinicalcol::Amount, .location = clinicalcol::Location, .fixedRate = clinicalcol::FixedRate,
             .markUpText = clinicalcol::MarkUpText, .oxygenReading = clinicalcol::OxygenFlag};
    v.kindOf = pricing::StockDoctorOrService;
    // Kept as the hospital has it: an inactive item of a stock location is accepted, and the stock is
    // looked at after the repeat.
    v.refuseInactive = false;
    v.stockCheckedBeforeDuplicate = false;
    v.zeroPrice = QStringLiteral("Records indicate that the amount of the item is zero(0)! ");
    v.clearedFrom = clinicalcol::Department;
    return charges::ItemLookup(std::move(v), grid);
}

pricing::ClinicalLinePrice frmAssessmentClinical::Price(pricing::ClinicalItem in) const
{
    const QString room = frame3->txtRoom->text();
    in.roomClassLetter = frame3->Stay().RoomClassID;
    in.packageRate = [](const QString& id, const QString& letter) { return modGlobals::GetPackageRate(id, letter); };
    in.professionalFee = [room](const QString& itemCode) { return modGlobals::GetPFAmountByClass(room, itemCode); };
    return pricing::ClinicalAssessmentPrice(pricing::CurrentPriceSwitches(frame3->Stay()), pricing::CurrentClinicalSwitches(),
                                            pricing::DatabasePriceLookups(), AssessmentVisit(*frame3), in);
}

Entry frmAssessmentClinical::StockFound(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line,
                                        const DrugCatalog::DrugRecord& drug, const QString& location)
{
    pricing::ClinicalItem in;
    in.item = lookup.DrugItem(line.dept, drug, location);
    in.kind = pricing::ClinicalLineKind::Stock;
    const pricing::ClinicalLinePrice priced = Price(in);
    lookup.WriteDrug(line.row, drug, location, priced.line);
    auto& m = lookup.Cells();
    m.SetTextMatrix(line.row, clinicalcol::Emptied, {});
    if (priced.unpriced) {
        m.SetTextMatrix(line.row, clinicalcol::UnitPrice, {});
        m.SetTextMatrix(line.row, clinicalcol::Amount, {});
    }
    return lookup.ZeroPriceCheck(line.row);
}

Entry frmAssessmentClinical::DoctorItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line)
{
    // One doctor may stand on several lines; his fee is typed in the unit price. Until then the line is one
    // of no money, whatever the line held before.
    if (!lookup.FindDoctor(line.row))
        return Entry::Stop;
    lookup.Cells().SetTextMatrix(line.row, clinicalcol::UnitPrice, QStringLiteral("0"));
    lookup.Cells().SetTextMatrix(line.row, clinicalcol::Amount, QStringLiteral("0"));
    return lookup.ZeroPriceCheck(line.row);
}

Entry frmAssessmentClinical::ServiceItem(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line)
{
    const QString typed = lookup.Grid().txtEntry->text().trimmed();
    pricing::ClinicalItem in;
    in.item.revenueId = line.dept;
    in.item.askMarkUp = [] { return charges::frmMarkUp::Ask(); };
    QString refusal = QStringLiteral("Can't charge the same service.");
    std::optional<charges::FoundItem> found = charges::ItemLookup::Search(typed, CodeFinder::kOtherRevenues, line.dept);
    if (found) {
        in.kind = pricing::ClinicalLineKind::OtherRevenue;
    } else if (const std::optional<qint32> kind = ExamKindOf(line.dept)) {
        found = charges::ItemLookup::Search(typed, *kind);
        if (!found)
            return Entry::Stop;
        in.kind = pricing::ClinicalLineKind::Exam;
        in.askPortable = [dept = line.dept] { return AskPortable(dept); };
        refusal = QStringLiteral("Can't charge the same exam.");
    } else if (line.dept == QLatin1String("PH") || line.dept == QLatin1String("CS")) {
        return DrugWithoutLocation(lookup, line);
    } else {
        return Entry::Stop;
    }
    if (lookup.Repeated(found->code, refusal))
        return Entry::Stop;
    auto& m = lookup.Cells();
    m.SetTextMatrix(line.row, clinicalcol::ItemCode, found->code);
    m.SetTextMatrix(line.row, clinicalcol::Description, found->name);
    in.item.itemCode = found->code;
    in.item.record = found->rates;
    return CompleteCatalogueLine(lookup, line.row, Price(in).line);
}

// Pharmacy or central supply without a stock location: the drug search alone, the central supply's at its
// own location through the drug list.
Entry frmAssessmentClinical::DrugWithoutLocation(charges::ItemLookup& lookup, const charges::ItemLookup::Line& line)
{
    auto& app = session::App();
    QLineEdit& box = *lookup.Grid().txtEntry;
    QString location;
    if (line.dept == QLatin1String("CS")) {
        location = kCentralSupplyLocation;
        box.setText(app.components.DrugList->ShowList(box, false, location));
    }
    DrugCatalog::DrugRecord& drug = app.components.DrugItem->Drug;
    if (!drug.SearchDrug(box.text(), location)) {
        charges::ItemLookup::Refuse(ui::Icon::Information, QStringLiteral("Code does not exist."));
        return Entry::Stop;
    }
    if (drug.Status) {
        charges::ItemLookup::Refuse(ui::Icon::Warning, QStringLiteral("Record is inactive. Please check build file of items."));
        return Entry::Stop;
    }
    if (lookup.Repeated(drug.DrugCode, QStringLiteral("Can't charge the same item.")))
        return Entry::Stop;
    auto& m = lookup.Cells();
    m.SetTextMatrix(line.row, clinicalcol::Description, drug.DrugName);
    m.SetTextMatrix(line.row, clinicalcol::ItemCode, drug.DrugCode);
    pricing::ClinicalItem in;
    in.item = lookup.DrugItem(line.dept, drug, {});
    in.item.askMarkUp = [] { return charges::frmMarkUp::Ask(); };
    in.kind = pricing::ClinicalLineKind::StockWithoutLocation;
    return CompleteCatalogueLine(lookup, line.row, Price(in).line);
}

// The priced line, then the remarks and the lab specimen, then the zero-price check.
Entry frmAssessmentClinical::CompleteCatalogueLine(charges::ItemLookup& lookup, int row, const pricing::ChargeLinePrice& price)
{
    auto& m = lookup.Cells();
    m.SetTextMatrix(row, clinicalcol::Emptied, {});
    lookup.WritePrice(row, price);
    frmClinicalAssessmentRemarks::Show(m.TextMatrix(row, clinicalcol::ItemCode).trimmed(), m.TextMatrix(row, clinicalcol::Department).trimmed());
    m.SetTextMatrix(row, clinicalcol::Specimen, Assessments().ClinicalSpecimenCode);
    m.SetTextMatrix(row, clinicalcol::Remarks, Assessments().ClinicalAssessmentRemarks);
    return lookup.ZeroPriceCheck(row);
}

}  // namespace assessment
