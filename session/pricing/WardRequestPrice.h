#pragma once
#include <QString>
#include <functional>

#include "session/pricing/RateRules.h"

// The unit price of a medicine or supply that a nurse requests from the ward, one variant per request
// window. Each is worked out afresh for every item and keeps nothing between calls.
namespace pricing {

// The item as the drug component found it at the window's location, for the visit in the window.
struct RequestedItem {
    PricedVisit visit;  // IdNum, the current patient's type and the VA flag
    QString itemCode;
    double sellingPriceIn = 0;
    double sellingPriceOut = 0;
};

// The window's own test of a company account; asked only while isCompanyPrice is on.
using CompanyAccountTest = std::function<bool()>;

// The pharmacy request window (location "20"): the selling price "out" for an ER visit unless
// ERSuppliesSellingPriceIn, else "in"; "out" for an emergency case under ERRateAUrgentCare; the company
// price for a company account when the item has one; x (1 + the VA mark-up of the item) for a VA patient.
double PharmacyRequestPrice(const PriceSwitches& switches, const PriceLookups& lookups, const RequestedItem& item,
                            const CompanyAccountTest& companyAccount);

// The central-supply request window (location "21"): the same steps at the supply location.
double SupplyRequestPrice(const PriceSwitches& switches, const PriceLookups& lookups, const RequestedItem& item,
                          const CompanyAccountTest& companyAccount);

// The pharmacy windows with a typed dosage or the item's route (location "20"): the selling price "out"
// for an ER visit unless ERSuppliesSellingPriceIn, else "in"; the company price for a company account
// when the item has one; x (1 + the VA mark-up of the item) for a VA patient. No rate type and no
// urgent-care rule enter it.
double DosageRouteRequestPrice(const PriceSwitches& switches, const PriceLookups& lookups, const RequestedItem& item,
                               const CompanyAccountTest& companyAccount);

}  // namespace pricing
