#include "requests/entry/RequestEntryRules.h"

#include "requests/details/RemarksRules.h"
#include "session/checks/ExamChecks.h"
#include "session/checks/ValueConversions.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/orders/OrderBasket.h"
#include "session/pricing/RateRules.h"

namespace requests {

bool TakesQuantity(const QString& dept)
{
    const QString code = dept.trimmed();
    return code == QLatin1String("LB") || code == QLatin1String("XR") || code == QLatin1String("US");
}

QList<int> RequestSkipColumns(const QString& dept, bool quantityOpen, bool statPreset)
{
    QList<int> skipped{kReqDescription, kReqAmount, kReqSection};
    if (!(quantityOpen && TakesQuantity(dept)))
        skipped << kReqQty;
    if (statPreset)
        skipped << kReqStat;
    return skipped;
}

double MaxQuantity(const QString& dept, const QString& examCode)
{
    const QString code = dept.trimmed();
    if (code == QLatin1String("LB"))
        return modGlobals::GetLabExamMaxQty(examCode);
    if (code == QLatin1String("XR"))
        return modGlobals::GetXrayExamMaxQty(examCode);
    if (code == QLatin1String("US"))
        return modGlobals::GetUltraExamMaxQty(examCode);
    return 1;
}

QString QuantityRefusal(double maximum)
{
    return QStringLiteral("Quantity should be > 0 and <= ") + u' ' + modGlobals::checks::PlainNumberText(maximum) + u'.';
}

QString RequestLineLetter(const pricing::PriceSwitches& switches, const pricing::PriceLookups& lookups,
                          const QString& IdNum)
{
    if (switches.EnableERHMORate && lookups.CheckIfHMO(IdNum))
        return QStringLiteral("H");
    return pricing::EmergencyRateRule(switches, lookups, IdNum);
}

orders::OrderRow AcceptedRow(const QString& dept, const itemgrid::ItemGridModel& grid, int row)
{
    using namespace orders;
    // Basket column <- request column; LIST, STRING, INDEX and 19 belong to rows of the chart's lists.
    static const std::pair<int, int> kMapping[] = {
        {kBasketCode, kReqCode},           {kBasketDescription, kReqDescription},
        {kBasketQty, kReqQty},             {kBasketAmount, kReqAmount},
        {kBasketSection, kReqSection},     {kBasketStat, kReqStat},
        {kBasketRemarks, kReqRemarks},     {kBasketSpecimen, kReqSpecimen},
        {kBasketTransplant, kReqTransplant}, {kBasketDialysis, kReqDialysis},
        {kBasketAMPickUp, kReqAMPickUp},   {kBasketPortableMachine, kReqPortableMachine},
        {kBasketReason, kReqReason},       {kBasketRequestGridValue, kReqUnused},
        {kBasketIncludePreviousSample, kReqIncludePreviousSample},
    };
    OrderRow order;
    order.Dept = dept.trimmed();
    for (const auto& [basketColumn, requestColumn] : kMapping)
        order.SetCell(basketColumn, grid.TextMatrix(row, requestColumn));
    return order;
}

int LineLackingReason(const QString& dept, const QString& siteCode, bool requireRadioReason,
                      const itemgrid::ItemGridModel& grid)
{
    if (!ReasonRequired(dept.trimmed(), siteCode, requireRadioReason))
        return 0;
    for (int row = 1; row <= grid.Rows() - 2; ++row)
        if (grid.TextMatrix(row, kReqReason).isEmpty())
            return row;
    return 0;
}

}  // namespace requests
