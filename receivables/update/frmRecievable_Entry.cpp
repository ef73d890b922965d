// Enter in the quantity, unit-price and amount columns of Receivable Update: the typed value is checked,
// the stock of the line's own item held against it, an oxygen line takes its tank reading, and the line's
// amount follows.
#include <QLineEdit>

#include "charges/ChargeGlobals.h"
#include "charges/dialogs/frmPSIReading.h"
#include "charges/rules/ChargeLineRules.h"
#include "platform/ui/MsgBox.h"
#include "receivables/update/LateChargeRules.h"
#include "receivables/update/frmRecievable.h"
#include "session/checks/CatalogueLookups.h"
#include "session/checks/InventoryLookups.h"
#include "session/checks/ValueConversions.h"
#include "session/itemgrid/LateChargePolicy.h"
#include "session/settings/HospitalSettings.h"

namespace receivables {

namespace {

namespace col = itemgrid::latecharge;
using itemgrid::Entry;

using modGlobals::checks::PlainNumberText;
using modGlobals::checks::LeadingNumber;

void TellEntry(const QString& text)
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), text);
}

void ClearTankReading(itemgrid::ItemGridModel& m, int row, const QString& flag)
{
    m.SetTextMatrix(row, col::OxygenFlag, flag);
    m.BlankLine(row, col::InitialReading, col::TankNumber);
}

// An oxygen line, or one priced from its tank reading: its price and amount are not typed.
bool PricedByOxygen(const itemgrid::ItemGridModel& m, int row)
{
    return m.TextMatrix(row, col::Department).trimmed() == QLatin1String("OX") ||
           m.TextMatrix(row, col::OxygenFlag) == QLatin1String("1");
}

Entry OxygenQuantity(itemgrid::ItemEntryGrid& grid, int row)
{
    auto& m = grid.Grid();
    const double price = LeadingNumber(m.TextMatrix(row, col::UnitPrice));
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), QStringLiteral("Is this a PSI Oxygen?"),
                   ui::DefaultButton::Second) != ui::Button::Yes) {
        ClearTankReading(m, row, QStringLiteral("0"));
        const QString typed = grid.txtEntry->text();
        m.SetTextMatrix(row, col::Amount, PlainNumberText(LeadingNumber(typed) * price));
        m.SetTextMatrix(row, col::Quantity, typed);
        return Entry::MoveOn;
    }
    charges::Charges().PSIReadingResult = 0;
    ClearTankReading(m, row, QStringLiteral("1"));
    charges::frmPSIReading::Show(m.TextMatrix(row, col::ItemCode), m.TextMatrix(row, col::Description), m, row);
    const PsiOxygenLine line =
        PricePsiOxygen(charges::Charges().PSIReadingResult, price, session::SiteSettings().PSIOxygenComputationType);
    m.SetTextMatrix(row, col::Quantity, line.quantity);
    if (line.readingDropped)
        ClearTankReading(m, row, QStringLiteral("0"));
    m.SetTextMatrix(row, col::Amount, PlainNumberText(line.amount));
    return Entry::MoveOn;
}

}  // namespace

Entry frmRecievable::QuantityEntered(itemgrid::ItemEntryGrid& grid)
{
    const int row = grid.Row();
    auto& m = grid.Grid();
    const QString dept = m.TextMatrix(row, col::Department).trimmed();
    if (dept == QLatin1String("OX"))
        return OxygenQuantity(grid, row);

    const QString typedText = grid.txtEntry->text();
    if (const QString refusal = charges::QuantityRefusal(charges::CurrentLineSwitches(), typedText); !refusal.isEmpty()) {
        TellEntry(refusal);
        grid.txtEntry->hide();
        return Entry::Stop;
    }
    const double typed = LeadingNumber(typedText);
    if (modGlobals::GetRevenueLocation(dept) && session::SiteSettings().AllowZeroOnHand) {
        // The stock of the line's own item, not of whatever item was looked up last.
        const double onHand =
            modGlobals::GetDrugOnHand(m.TextMatrix(row, col::Location).trimmed(), m.TextMatrix(row, col::ItemCode).trimmed());
        if (typed > onHand) {
            TellEntry(QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: ") + PlainNumberText(onHand));
            m.SetTextMatrix(row, col::Quantity, {});
            grid.txtEntry->clear();
            grid.txtEntry->hide();
            grid.SetCurrentCell(row, col::Quantity);
            grid.PutTextBox(col::Quantity, row);
            return Entry::Stop;
        }
    }
    m.SetTextMatrix(row, col::Amount, PlainNumberText(typed * LeadingNumber(m.TextMatrix(row, col::UnitPrice))));
    m.SetTextMatrix(row, col::Quantity, typedText);
    return Entry::MoveOn;
}

Entry frmRecievable::UnitPriceEntered(itemgrid::ItemEntryGrid& grid)
{
    const int row = grid.Row();
    auto& m = grid.Grid();
    if (PricedByOxygen(m, row))
        return Entry::MoveOn;
    const QString typedText = grid.txtEntry->text();
    const QString base = m.TextMatrix(row, col::BasePrice);
    if (LeadingNumber(base) > LeadingNumber(typedText)) {
        TellEntry(QStringLiteral("Unit Price should be greater or equal to ") + base);
        m.SetTextMatrix(row, col::UnitPrice, base);
        grid.txtEntry->setText(base);
        return Entry::Stop;
    }
    m.SetTextMatrix(row, col::UnitPrice, typedText);
    m.SetTextMatrix(row, col::Amount, PlainNumberText(LeadingNumber(typedText) * LeadingNumber(m.TextMatrix(row, col::Quantity))));
    return Entry::MoveOn;
}

Entry frmRecievable::AmountEntered(itemgrid::ItemEntryGrid& grid)
{
    const int row = grid.Row();
    auto& m = grid.Grid();
    if (PricedByOxygen(m, row))
        return Entry::MoveOn;
    const double typed = LeadingNumber(grid.txtEntry->text());
    if (typed <= 0) {
        TellEntry(QStringLiteral("Amount should be greater than zero(0)."));
        return Entry::Stop;
    }
    const TypedAmount amount =
        CheckTypedAmount(typed, LeadingNumber(m.TextMatrix(row, col::UnitPrice)), LeadingNumber(m.TextMatrix(row, col::Quantity)));
    if (!amount.taken) {
        TellEntry(QStringLiteral("Total Amount should be greater than or equal to QTY * Unit Price."));
        grid.txtEntry->setText(PlainNumberText(amount.floor));
        m.SetTextMatrix(row, col::Amount, PlainNumberText(amount.floor));
        return Entry::Stop;
    }
    m.SetTextMatrix(row, col::Amount, PlainNumberText(amount.amount));
    m.SetTextMatrix(row, col::UnitPrice, PlainNumberText(amount.unitPrice));
    return Entry::MoveOn;
}

}  // namespace receivables
