#include "session/pricing/WardRequestPrice.h"

namespace pricing {

namespace {

double VisitSellingPrice(const PriceSwitches& switches, const RequestedItem& item)
{
    const QString idNum = item.visit.IdNum.trimmed();
    return idNum.endsWith(QLatin1Char('B')) && !switches.ERSuppliesSellingPriceIn ? item.sellingPriceOut : item.sellingPriceIn;
}

double SellingPriceStep(const PriceSwitches& switches, const PriceLookups& lookups, const RequestedItem& item)
{
    double price = VisitSellingPrice(switches, item);
    if (switches.ERRateAUrgentCare && lookups.IsEmergencyCase(item.visit.IdNum))
        price = item.sellingPriceOut;
    return price;
}

double CompanyAndVAStep(const PriceSwitches& switches, const PriceLookups& lookups, const RequestedItem& item,
                        const CompanyAccountTest& companyAccount, const QString& location, double price)
{
    if (switches.isCompanyPrice && companyAccount && companyAccount()) {
        const Price company = lookups.CompanyPrice(item.itemCode.trimmed(), location);
        if (company.Known())
            price = company.Value();
    }
    if (item.visit.vaPatient)
        price = VAMarkUp(lookups, item.visit.patientType, QStringLiteral("INV"), item.itemCode, price);
    return price;
}

}  // namespace

double PharmacyRequestPrice(const PriceSwitches& switches, const PriceLookups& lookups, const RequestedItem& item,
                            const CompanyAccountTest& companyAccount)
{
    return CompanyAndVAStep(switches, lookups, item, companyAccount, QStringLiteral("20"),
                            SellingPriceStep(switches, lookups, item));
}

double SupplyRequestPrice(const PriceSwitches& switches, const PriceLookups& lookups, const RequestedItem& item,
                          const CompanyAccountTest& companyAccount)
{
    return CompanyAndVAStep(switches, lookups, item, companyAccount, QStringLiteral("21"),
                            SellingPriceStep(switches, lookups, item));
}

double DosageRouteRequestPrice(const PriceSwitches& switches, const PriceLookups& lookups, const RequestedItem& item,
                               const CompanyAccountTest& companyAccount)
{
    return CompanyAndVAStep(switches, lookups, item, companyAccount, QStringLiteral("20"), VisitSellingPrice(switches, item));
}

}  // namespace pricing
