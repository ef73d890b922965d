#pragma once
#include <QList>
#include <QString>

#include "session/pricing/PostChargesPrice.h"

// The price of a late-charge line (Receivable Update) when its item is resolved, by this window's own
// order of the rules. A service is priced at the stay's own letter: an admission's room class or a
// visit's OPD rate type, then "F"/"B" for the charity programme, "H" for an HMO account, "V" for a VA
// patient; the emergency rate rule's letter is only kept as the patient's rate class. No flat, stat or
// fixed-rate step.
namespace pricing {

// "MD" is a doctor, a department with an inventory location a drug or supply; any other a service.
ItemKind LateChargeKind(const QString& revenueId, bool hasInventoryLocation);

// The late-charge variant takes a few of the steps every charge line shares.
using LatePriceStep = PriceStep;
using LateKindSteps = KindSteps;
const QList<LateKindSteps>& LateChargeSteps();

// The letter of a late-charge service line.
QString ReceivableLetter(const PriceSwitches& switches, const PriceLookups& lookups, const PricedVisit& visit);

struct LateChargeLinePrice {
    ChargeLinePrice line;
    // The emergency rate rule's letter of a service line, which becomes the patient's rate class; empty
    // for other kinds.
    QString patientRateClass;
};
LateChargeLinePrice LateChargePrice(const PriceSwitches& switches, const PriceLookups& lookups, const PricedVisit& visit,
                                    const ChargeItem& item);

}  // namespace pricing
