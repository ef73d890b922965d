#pragma once
#include <QList>

#include "session/pricing/PostChargesPrice.h"
#include "session/pricing/PackageLinePrice.h"

// The prices of a walk-in assessment line: a person without a registered visit, priced as cash at the
// walk-in window's own order of the rules. A drug or supply at its selling price Out, a package at its
// rate A; a doctor at 0 until his fee is typed; a service at rate I with ERRateI, else rate A, and the ER
// mark-up on an "ER" line. No visit means no PhilHealth charging and no room class.
namespace pricing {

enum class WalkInPriceStep {
    SellingPriceOut,  // the drug's selling price Out, whatever the person
    PackageRate,      // a code ending "P": the package's rate A
    DoctorAtZero,     // the fee is typed on the line
    ServiceRate,      // rate I with ERRateI, else rate A
    Amount,           // quantity 1, base price, amount = price
    ERMarkUp,         // the mark-up dialog, department "ER" only; the base price stays the price before it
};
struct WalkInKindSteps {
    ItemKind kind;
    QList<WalkInPriceStep> steps;
};
const QList<WalkInKindSteps>& WalkInAssessmentSteps();

// The letter a walk-in's packages are priced at: no room, so the lowest class.
inline const char* const kWalkInPackageLetter = "A";

struct WalkInItem {
    ChargeItem item;
    // The package's rate at a letter, as its text; empty when it has none.
    PackageRateLookup packageRate;
};
struct WalkInLinePrice {
    ChargeLinePrice line;
    bool unpriced = false;  // a package without a rate: the price stays empty and the line incomplete
};
WalkInLinePrice WalkInAssessmentPrice(const PriceSwitches& switches, const WalkInItem& in);

}  // namespace pricing
