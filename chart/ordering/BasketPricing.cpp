#include "chart/ordering/BasketPricing.h"

#include <QLineEdit>
#include <algorithm>

#include "chart/ordering/OrderingRules.h"
#include "chart/window/frmFinal.h"
#include "platform/ui/MsgBox.h"
#include "requests/entry/RequestEntry.h"
#include "requests/pickers/ExamPickers.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/pricing/ExamPriceVariants.h"
#include "session/pricing/PriceLookups.h"

namespace chart {

namespace {

// The chart's visit as the request windows are handed it.
requests::RequestVisit ChartVisit(const frmFinal& chart)
{
    return {chart.txtID->text(), chart.txtRoom->text(), chart.IsVAPatient, chart.StayValuesOf().RoomClassID, chart.StayValuesOf()};
}

// The chart's own laboratory, x-ray and ultrasound lists price at the header's letter.
std::optional<QString> ChartListPrice(const frmFinal& chart, const orders::OrderRow& row)
{
    const pricing::PricedVisit visit{chart.txtID->text(), chart.txtRoom->text(), chart.ChartPatientType(), chart.IsVAPatient};
    const pricing::ExamToPrice exam{visit, chart.StayValuesOf().RoomClassID, row.Dept.trimmed(), row.Code.trimmed()};
    const pricing::Price price = pricing::ChartListExamPrice(pricing::CurrentPriceSwitches(chart.StayValuesOf()), pricing::DatabasePriceLookups(), exam);
    return price.Text();
}

bool IsChartList(const QString& listName)
{
    const auto& lists = ExamLists();
    return std::any_of(lists.begin(), lists.end(),
                       [&](const ExamListRules& rules) { return listName == QLatin1String(rules.listName); });
}

// A department picker's row is priced as its picker priced it, for the chart's stay.
std::optional<QString> PickerRowPrice(const frmFinal& chart, const orders::OrderRow& row)
{
    const std::optional<pricing::Price> price =
        requests::PickerExamPrice(row.List, ChartVisit(chart), row.Dept.trimmed(), row.Code.trimmed());
    if (!price)
        return std::nullopt;
    return price->Text();
}

// A row the request window copied in (no LIST) is priced as that window prices its line.
std::optional<QString> RequestWindowRowPrice(const frmFinal& chart, const orders::OrderRow& row)
{
    return requests::RequestRowPrice(row.Dept.trimmed(), row.Code.trimmed(), row.Qty, ChartVisit(chart));
}

}  // namespace

RowPricing RowPricingFor(const QString& listName)
{
    if (IsChartList(listName))
        return ChartListPrice;
    if (listName.isEmpty())
        return RequestWindowRowPrice;
    return PickerRowPrice;
}

void frmFinal::PriceBasketAgain()
{
    QStringList unpriced;
    for (int row = 0; row < basket_->Count(); ++row) {
        const orders::OrderRow& order = basket_->Row(row);
        // A line that holds no exam has nothing to price.
        if (order.Code.trimmed().isEmpty())
            continue;
        const RowPricing rule = RowPricingFor(order.List);
        std::optional<QString> amount;
        if (rule)
            modGlobals::Trap([&] { amount = rule(*this, order); });
        if (amount)
            basket_->SetAmount(row, *amount);
        else
            unpriced << order.Description.trimmed();
    }
    if (!unpriced.isEmpty())
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                   QStringLiteral("These requests keep their price; please check it before saving:\r\n") +
                       unpriced.join(QStringLiteral("\r\n")));
}

}  // namespace chart
