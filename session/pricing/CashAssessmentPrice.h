#pragma once
#include <QList>
#include <functional>
#include <optional>

#include "session/pricing/MarkUpChain.h"
#include "session/pricing/PostChargesPrice.h"

// The prices of a cash assessment line: what the cashier is to collect, by the cash window's own order of
// the rules. A service is priced at its rate A or rate I only (no rate class, HMO, VA or international
// rate); a drug at its selling price, Out at KORBY's pharmacy; a doctor at his fee. When the quantity is
// confirmed the flat or admission-type mark-up, or the oxygen reading's price, makes the amount, and the
// stat or holiday answer replaces it.
namespace pricing {

// The cash window's kinds: "MD" as stored is a doctor; "SN" is a service here.
ItemKind CashItemKind(const QString& revenueId, bool hasInventoryLocation);

enum class CashPriceStep {
    SellingPrice,   // the drug's selling price In or Out
    KorbyPharmacy,  // KORBY: a "PH" line at its selling price Out, whatever the visit
    DoctorFee,      // the doctor's rate without a fee list (amounts shown), else the fee picked
    ServiceRate,    // rate A or rate I by the emergency rate rule
    Amount,         // quantity 1, base price, amount = price
    FlatMarkUp,     // the amount with the flat mark-up
    ERMarkUp,       // the mark-up dialog, department "ER" only
    FixedRate,      // the fixed-rate flag
};
struct CashKindSteps {
    ItemKind kind;
    QList<CashPriceStep> steps;
};
const QList<CashKindSteps>& CashAssessmentSteps();

// The service's rate letter, "A" or "I": with ERExcludeCashInRateI the rule runs as without ERRateI.
QString CashServiceLetter(const PriceSwitches& switches, const PriceLookups& lookups, const QString& IdNum);

// The line when its item is resolved; markUpText is not kept by this window.
ChargeLinePrice CashAssessmentPrice(const PriceSwitches& switches, const PriceLookups& lookups, const PricedVisit& visit,
                                    const ChargeItem& item);

enum class CashQuantityStep {
    QuantityAmount,  // quantity x price; with isMarkUp the admission-type mark-up of a type-9 stock line, else +50 a unit
    OxygenReading,   // an oxygen line taken by its tank reading: by the reading's hundreds of PSI
    StatHoliday,     // "Is it Stat/Holiday?" with isstat: replaces the amount
};
const QList<CashQuantityStep>& CashQuantitySteps();

// The amount an assessment line's confirmed quantity gives, and the stat answer (both assessment windows).
struct AssessmentQuantityPrice {
    double amount = 0;
    std::optional<bool> statHoliday;  // the answer, when the question was asked
};

// The amount when the line's quantity is confirmed. The stat answer recomputes the amount from quantity
// and unit price alone (Yes: the surcharge of CashStatRate percent of the unit price, once a line),
// dropping the mark-ups; a line priced from a tank reading keeps the reading's amount instead, so a
// reading of 150 at 2 a unit stays 3 and is never charged as 150 units.
AssessmentQuantityPrice CashAssessmentQuantityPrice(const MarkUpSwitches& switches, const ChargeLineToMark& line,
                                                    const std::function<bool()>& statHoliday);

}  // namespace pricing
