// Enter in the quantity and unit-price columns of the cash assessment: the typed value is checked, the
// stock held against it, an oxygen line takes its tank reading, and the cash assessment's rules make the
// line's amount.
#include <QApplication>
#include <QLineEdit>
#include <stdexcept>

#include "assessment/AssessmentGlobals.h"
#include "assessment/AssessmentLookup.h"
#include "assessment/cash/frmCashAssessment.h"
#include "charges/ChargeGlobals.h"
#include "charges/dialogs/frmPSIReading.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/CatalogueLookups.h"
#include "session/checks/InventoryLookups.h"
#include "session/checks/ValueConversions.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/pricing/CashAssessmentPrice.h"
#include "session/settings/HospitalSettings.h"
#include "session/shared/TextHelpers.h"

namespace assessment {

namespace {

namespace cashcol = itemgrid::cashassessment;
using itemgrid::Entry;

using modGlobals::checks::PlainNumberText;
using modGlobals::checks::LeadingNumber;

// A text the amount is worked from must be a number as a whole; anything else is refused before a cell
// changes, as the standard error box tells it.
void RequireTypedNumber(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    if (!ok)
        throw std::runtime_error("Type mismatch");
}

void MarkTankReading(itemgrid::ItemGridModel& m, int row, const QString& flag)
{
    m.SetTextMatrix(row, cashcol::OxygenFlag, flag);
    m.BlankLine(row, cashcol::InitialReading, cashcol::TankNumber);
}

}  // namespace

Entry frmCashAssessment::QuantityEntered(itemgrid::ItemEntryGrid& grid)
{
    const int row = grid.Row();
    auto& m = grid.Grid();
    const pricing::MarkUpSwitches sw = pricing::CurrentMarkUpSwitches();
    const QString dept = m.TextMatrix(row, cashcol::Department).trimmed();
    const QString typed = grid.txtEntry->text();
    const QString priceText = m.TextMatrix(row, cashcol::UnitPrice);
    const auto refuse = [&](const QString& text) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), text);
        grid.txtEntry->clear();
        grid.txtEntry->hide();
        grid.SetCurrentCell(row, cashcol::Quantity);
        grid.mshflexEntry_EnterCell();
        return Entry::Stop;
    };
    RequireTypedNumber(priceText);

    pricing::ChargeLineToMark line;
    line.unitPrice = LeadingNumber(priceText);
    line.admissionType = admissionType_;
    if (dept != QLatin1String("OX")) {
        if (LeadingNumber(typed) <= 0)
            return refuse(QStringLiteral("Quantity should be greater than zero(0)."));
        if (!modGlobals::IsValidQuantityText(typed))
            return refuse(QStringLiteral("You are only allowed to enter whole number for quantity."));
        if (sw.isstat)
            RequireTypedNumber(typed);
        const bool stockLine = modGlobals::GetRevenueLocation(dept);
        if (stockLine && session::SiteSettings().AllowZeroOnHand) {
            // The stock of the line's own item, not of whatever item was looked up last.
            const double onHand = modGlobals::GetDrugOnHand(m.TextMatrix(row, cashcol::Location).trimmed(),
                                                            m.TextMatrix(row, cashcol::ItemCode).trimmed());
            if (LeadingNumber(typed) > onHand) {
                m.SetTextMatrix(row, cashcol::Quantity, {});
                return refuse(QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: ") + PlainNumberText(onHand));
            }
        }
        line.kind = stockLine ? pricing::ChargeLineKind::Stock : pricing::ChargeLineKind::Service;
        m.SetTextMatrix(row, cashcol::Quantity, typed);
    } else if (AskedYes(QStringLiteral("Is this a PSI Oxygen?"))) {
        charges::Charges().PSIReadingResult = 0;
        MarkTankReading(m, row, QStringLiteral("1"));
        charges::frmPSIReading::Show(m.TextMatrix(row, cashcol::ItemCode), m.TextMatrix(row, cashcol::Description), m, row);
        const int reading = charges::Charges().PSIReadingResult;
        m.SetTextMatrix(row, cashcol::Quantity, reading > 0 ? QString::number(reading) : QStringLiteral("1"));
        if (reading <= 0 && sw.PSIOxygenComputationType != 1)
            MarkTankReading(m, row, QStringLiteral("0"));
        line.kind = pricing::ChargeLineKind::OxygenByReading;
        line.psiReading = reading;
    } else {
        // An oxygen quantity typed by hand takes no test, but the stat amount is worked from it as a number.
        if (sw.isstat)
            RequireTypedNumber(typed);
        MarkTankReading(m, row, QStringLiteral("0"));
        line.kind = pricing::ChargeLineKind::OxygenByHand;
        m.SetTextMatrix(row, cashcol::Quantity, typed);
    }
    line.quantity = LeadingNumber(m.TextMatrix(row, cashcol::Quantity));

    const pricing::AssessmentQuantityPrice priced =
        pricing::CashAssessmentQuantityPrice(sw, line, [] { return AskedYes(QStringLiteral("Is it Stat/Holiday?")); });
    m.SetTextMatrix(row, cashcol::Amount, PlainNumberText(priced.amount));
    if (priced.statHoliday) {
        Assessments().StatHolidayAnswer = *priced.statHoliday ? QStringLiteral("Y") : QStringLiteral("N");
        if (*priced.statHoliday)
            Assessments().StatLineAmount = m.TextMatrix(row, cashcol::Amount);
    }
    return Entry::MoveOn;
}

Entry frmCashAssessment::UnitPriceEntered(itemgrid::ItemEntryGrid& grid)
{
    const int row = grid.Row();
    auto& m = grid.Grid();
    if (m.TextMatrix(row, cashcol::Department).trimmed() == QLatin1String("OX"))
        return Entry::MoveOn;
    const QString typed = grid.txtEntry->text();
    const QString base = m.TextMatrix(row, cashcol::BasePrice);
    RequireTypedNumber(base);
    const double quantity = LeadingNumber(m.TextMatrix(row, cashcol::Quantity));
    if (LeadingNumber(base) > LeadingNumber(typed)) {
        ui::MsgBox(ui::Icon::None, ui::Buttons::OkOnly, QApplication::applicationName(),
                   QStringLiteral("Unit Price should be greater >= ") + base);
        m.SetTextMatrix(row, cashcol::UnitPrice, base);
        m.SetTextMatrix(row, cashcol::Amount, PlainNumberText(LeadingNumber(base) * quantity));
        grid.txtEntry->setText(base);
        return Entry::Stop;
    }
    m.SetTextMatrix(row, cashcol::UnitPrice, typed);
    m.SetTextMatrix(row, cashcol::Amount, PlainNumberText(LeadingNumber(typed) * quantity));
    return Entry::MoveOn;
}

}  // namespace assessment
