#pragma once
#include <QList>
#include <functional>
#include <optional>

#include "session/pricing/CashAssessmentPrice.h"
#include "session/pricing/PackageLinePrice.h"

// The prices of a clinical departments' assessment line, by this window's own order of the rules. A
// catalogue line (other revenue or a department's exam) is priced at its rate A or rate I only, an exam
// then at rate B at TAVEN, with the portable machine and the laboratory's professional fee added; a drug
// or supply at its selling price or its package's rate; a doctor at 0 until his fee is typed. When the
// quantity is confirmed the flat mark-up or the oxygen reading's price makes the amount, and the stat or
// holiday answer replaces it.
namespace pricing {

enum class ClinicalLineKind {
    Stock,                 // a department with an inventory location
    Doctor,                // "MD"
    OtherRevenue,          // the department's section of other revenue
    Exam,                  // the department's own exam catalogue
    StockWithoutLocation,  // "PH" or "CS" without a location: the drug search without stock
};

enum class ClinicalPriceStep {
    SellingPrice,      // the drug's selling price In or Out
    PackageRate,       // a code ending "P": the package's rate at the patient's room class letter
    KorbyPharmacy,     // KORBY: a "PH" line at its selling price Out, packages included
    DoctorAtZero,      // the fee is typed on the line
    ServiceRate,       // rate A or rate I by the emergency rate rule
    TavenRateB,        // TAVEN: LB, XR and US lines of visits not ending "B" at rate B
    PortableMachine,   // XR: PortableAmount; US: 100
    FixedRate,         // the exam's fixed-rate flag
    StockFixedRate,    // "Y": a drug's price is never typed over
    LabProfessionalFee,  // LB with NurseClinicalAssessmentGetPF: the fee by the room's class added
    Amount,            // quantity 1, base price, amount = price
    FlatMarkUp,        // the amount with the flat mark-up
    MarkUp,            // the mark-up dialog with UseNewERMarkUp, every catalogue line
};
struct ClinicalKindSteps {
    ClinicalLineKind kind;
    QList<ClinicalPriceStep> steps;
};
const QList<ClinicalKindSteps>& ClinicalAssessmentSteps();

// The switches of this window alone.
struct ClinicalSwitches {
    bool HidePortableClinAss = false;
    double PortableAmount = 100;
    bool NurseClinicalAssessmentGetPF = false;
};
ClinicalSwitches CurrentClinicalSwitches();

// What the line's look-up knows when it prices the item, and the questions it may ask.
struct ClinicalItem {
    ChargeItem item;  // department, code, record, selling prices, the mark-up dialog
    ClinicalLineKind kind = ClinicalLineKind::OtherRevenue;
    QString roomClassLetter;  // the patient's room class, the package's rate letter
    // The package's rate at a letter, as its text; empty when it has none.
    PackageRateLookup packageRate;
    std::function<bool()> askPortable;  // "Use Portable Machine?": true for Yes
    std::function<double(const QString& itemCode)> professionalFee;
};

struct ClinicalLinePrice {
    ChargeLinePrice line;
    bool unpriced = false;  // a package without a rate at the letter: the price and amount stay empty
};

ClinicalLinePrice ClinicalAssessmentPrice(const PriceSwitches& switches, const ClinicalSwitches& clinical, const PriceLookups& lookups,
                                          const PricedVisit& visit, const ClinicalItem& item);

enum class ClinicalQuantityStep {
    QuantityAmount,  // quantity x price, +50 a unit with isMarkUp; an oxygen quantity typed by hand without it
    OxygenReading,   // a line taken by its tank reading: one unit price below 100 PSI, else by the hundreds
    StatHoliday,     // "Is it Stat/Holiday?" with isstat: replaces the amount
};
const QList<ClinicalQuantityStep>& ClinicalQuantitySteps();

// The amount when the line's quantity is confirmed. The stat answer recomputes it from quantity and unit
// price (Yes: CashStatRate percent more on every unit), dropping the flat mark-up; a line priced from a
// tank reading keeps the reading's amount instead (Yes adds CashStatRate percent of it), and one left
// without a reading stays at one unit price.
AssessmentQuantityPrice ClinicalAssessmentQuantityPrice(const MarkUpSwitches& switches, const ChargeLineToMark& line,
                                                      const std::function<bool()>& statHoliday);

// The amount when the unit price is typed: by the line's own stat answer ("Y" adds the surcharge).
double ClinicalUnitPriceAmount(const MarkUpSwitches& switches, double quantity, double unitPrice, const QString& statAnswer);

}  // namespace pricing
