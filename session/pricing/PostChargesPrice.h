#pragma once
#include <QList>
#include <QString>

#include "session/pricing/ChargeLineSteps.h"

// The price of a Post Charges line when its item is resolved: the rules applied in the order of the
// line's item kind (PostChargesSteps), each line afresh.
namespace pricing {

ItemKind KindOfDepartment(const QString& revenueId, bool hasInventoryLocation);
// The kinds of the windows without heart-station lines: a department with a stock location takes stock,
// "MD" (trimmed) is a doctor, any other a service or exam.
ItemKind StockDoctorOrService(const QString& revenueId, bool hasInventoryLocation);

// The order of the rules per item kind.
const QList<KindSteps>& PostChargesSteps();

ChargeLinePrice PostChargesPrice(const PriceSwitches& switches, const PriceLookups& lookups, const PricedVisit& visit,
                                 const ChargeItem& item);

}  // namespace pricing
