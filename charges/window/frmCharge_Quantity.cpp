// Enter in the quantity and unit-price columns of Post Charges: the typed value is checked, the stock
// held against it, an oxygen line takes its tank reading, and the mark-ups make the line's amount.
#include <QLineEdit>

#include "charges/window/ChargeData.h"
#include "charges/ChargeGlobals.h"
#include "charges/rules/ChargeLineRules.h"
#include "charges/window/frmCharge.h"
#include "charges/dialogs/frmInputMarkUp.h"
#include "charges/dialogs/frmPSIReading.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/CatalogueLookups.h"
#include "session/checks/InventoryLookups.h"
#include "session/checks/ValueConversions.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

#include <QApplication>

namespace charges {

namespace {

namespace col = itemgrid::postcharges;
using itemgrid::Entry;

// The unit price's share of the amount typed after a quantity, kept on the line so that entering the
// quantity again starts from the price before it instead of adding it a second time.
constexpr int kTypedMarkUp = col::Unused;

using modGlobals::checks::PlainNumberText;
using modGlobals::checks::LeadingNumber;

bool Asked(const QString& text)
{
    return ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), text, ui::DefaultButton::Second) ==
           ui::Button::Yes;
}

void ClearTankReading(itemgrid::ItemGridModel& m, int row, const QString& flag)
{
    m.SetTextMatrix(row, col::OxygenFlag, flag);
    m.BlankLine(row, col::InitialReading, col::TankNumber);
}

}  // namespace

Entry frmCharge::QuantityEntered(itemgrid::ItemEntryGrid& grid)
{
    const int row = grid.Row();
    auto& m = grid.Grid();
    const LineSwitches sw = CurrentLineSwitches();
    const QString dept = m.TextMatrix(row, col::Department).trimmed();
    const QString typedText = grid.txtEntry->text();
    const double typed = LeadingNumber(typedText);
    // The price before any mark-up typed at an earlier entry of this quantity.
    double price = LeadingNumber(m.TextMatrix(row, col::UnitPrice)) - LeadingNumber(m.TextMatrix(row, kTypedMarkUp));
    const auto refuse = [&](const QString& text) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), text);
        ReenterColumn(grid, row, col::Quantity);
        return Entry::Stop;
    };

    pricing::ChargeLineToMark line;
    line.unitPrice = price;
    line.admissionType = admissionType_;
    if (dept != QLatin1String("OX")) {
        if (const QString refusal = QuantityRefusal(sw, typedText); !refusal.isEmpty())
            return refuse(refusal);
        const bool stockLine = modGlobals::GetRevenueLocation(dept);
        if (stockLine && sw.ERShowZeroOnHand) {
            // The stock of the line's own item, not of whatever item was looked up last.
            const double onHand = modGlobals::GetDrugOnHand(m.TextMatrix(row, col::Location).trimmed(),
                                                            m.TextMatrix(row, col::ItemCode).trimmed());
            if (typed > onHand) {
                m.SetTextMatrix(row, col::Quantity, {});
                return refuse(QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: ") + PlainNumberText(onHand));
            }
        }
        line.kind = stockLine ? pricing::ChargeLineKind::Stock : pricing::ChargeLineKind::Service;
        m.SetTextMatrix(row, col::Quantity, typedText);
    } else if (Asked(QStringLiteral("Is this a PSI Oxygen?"))) {
        psiOxygenFlag_ = true;
        Charges().PSIReadingResult = 0;
        ClearTankReading(m, row, QStringLiteral("1"));
        frmPSIReading::Show(m.TextMatrix(row, col::ItemCode), m.TextMatrix(row, col::Description), m, row);
        const int reading = Charges().PSIReadingResult;
        m.SetTextMatrix(row, col::Quantity, reading > 0 ? QString::number(reading) : QStringLiteral("1"));
        if (reading <= 0 && sw.PSIOxygenComputationType != 1)
            ClearTankReading(m, row, QStringLiteral("0"));
        line.kind = pricing::ChargeLineKind::OxygenByReading;
        line.psiReading = reading;
    } else {
        // An oxygen quantity typed by hand is held to the same rules as any other.
        if (const QString refusal = QuantityRefusal(sw, typedText); !refusal.isEmpty())
            return refuse(refusal);
        ClearTankReading(m, row, QStringLiteral("0"));
        psiOxygenFlag_ = false;
        line.kind = pricing::ChargeLineKind::OxygenByHand;
        m.SetTextMatrix(row, col::Quantity, typedText);
    }
    line.quantity = LeadingNumber(m.TextMatrix(row, col::Quantity));

    pricing::MarkUpQuestions questions;
    questions.statHoliday = [] { return Asked(QStringLiteral("Is it Stat/Holiday?")); };
    questions.inputAmount = [] {
        Charges().InputMarkUpAmount = 0;
        frmInputMarkUp::Show();
        return Charges().InputMarkUpAmount;
    };
    const pricing::MarkedChargeLine marked = pricing::PostChargesMarkUps(sw, line, questions);
    m.SetTextMatrix(row, kTypedMarkUp, marked.inputShare != 0 ? PlainNumberText(marked.inputShare) : QString());
    m.SetTextMatrix(row, col::UnitPrice, PlainNumberText(marked.unitPrice));
    m.SetTextMatrix(row, col::Amount, PlainNumberText(marked.amount));
    return Entry::MoveOn;
}

Entry frmCharge::UnitPriceEntered(itemgrid::ItemEntryGrid& grid)
{
    const int row = grid.Row();
    auto& m = grid.Grid();
    const QString dept = m.TextMatrix(row, col::Department).trimmed();
    if (dept == QLatin1String("OX"))
        return Entry::MoveOn;
    const QString typedText = grid.txtEntry->text();
    const double typed = LeadingNumber(typedText);
    const double quantity = LeadingNumber(m.TextMatrix(row, col::Quantity));
    if (session::Switches().AllowZeroAmountORProcedure() && data::IsProcedureRevenue(m.TextMatrix(row, col::ItemCode))) {
        m.SetTextMatrix(row, col::UnitPrice, PlainNumberText(typed));
        m.SetTextMatrix(row, col::Amount, PlainNumberText(quantity * typed));
        return Entry::MoveOn;
    }
    const QString base = m.TextMatrix(row, col::BasePrice);
    if (LeadingNumber(base) > typed) {
        ui::MsgBox(ui::Icon::None, ui::Buttons::OkOnly, QApplication::applicationName(),
                   QStringLiteral("Unit Price should be greater >= ") + base);
        m.SetTextMatrix(row, col::UnitPrice, base);
        grid.txtEntry->setText(base);
        return Entry::Stop;
    }
    m.SetTextMatrix(row, col::UnitPrice, typedText);
    m.SetTextMatrix(row, col::Amount, PlainNumberText(typed * quantity));
    m.SetTextMatrix(row, kTypedMarkUp, {});  // a typed price takes any earlier mark-up into itself
    return Entry::MoveOn;
}

}  // namespace charges
