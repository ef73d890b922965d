// Enter in the quantity and unit-price columns of the clinical departments' assessment: the quantity's
// bounds (a laboratory exam's maximum), the whole-number and stock tests, an oxygen line's tank reading,
// the stat or holiday answer kept on the line, and the typed price.
#include <QLineEdit>

#include "assessment/AssessmentGlobals.h"
#include "assessment/AssessmentLookup.h"
#include "assessment/clinical/frmAssessmentClinical.h"
#include "charges/ChargeGlobals.h"
#include "charges/dialogs/frmPSIReading.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/CatalogueLookups.h"
#include "session/checks/ExamChecks.h"
#include "session/checks/InventoryLookups.h"
#include "session/checks/ValueConversions.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/pricing/ClinicalAssessmentPrice.h"
#include "session/settings/HospitalSettings.h"
#include "session/shared/TextHelpers.h"

namespace assessment {

namespace {

namespace clinicalcol = itemgrid::clinicalassessment;
using itemgrid::Entry;

using modGlobals::checks::PlainNumberText;
using modGlobals::checks::LeadingNumber;

Entry Refused(itemgrid::ItemEntryGrid& grid, const QString& text)
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), text);
    grid.txtEntry->hide();
    return Entry::Stop;
}

// The most of the line's quantity: a laboratory exam's own maximum; other departments have none.
std::optional<double> LabMaximum(const QString& dept, const QString& itemCode)
{
    if (dept != QLatin1String("LB"))
        return std::nullopt;
    return modGlobals::GetLabExamMaxQty(itemCode.trimmed());
}

}  // namespace

Entry frmAssessmentClinical::QuantityEntered(itemgrid::ItemEntryGrid& grid)
{
    const int row = grid.Row();
    auto& m = grid.Grid();
    const QString dept = m.TextMatrix(row, clinicalcol::Department).trimmed();
    const QString typed = grid.txtEntry->text();
    const double t = LeadingNumber(typed);

    pricing::ChargeLineToMark line;
    line.unitPrice = LeadingNumber(m.TextMatrix(row, clinicalcol::UnitPrice));
    if (dept == QLatin1String("OX")) {
        m.BlankLine(row, clinicalcol::InitialReading, clinicalcol::TankNumber);
        if (AskedYes(QStringLiteral("Is this a PSI Oxygen?"))) {
            m.SetTextMatrix(row, clinicalcol::OxygenFlag, QStringLiteral("1"));
            charges::Charges().PSIReadingResult = 0;
            charges::frmPSIReading::Show(m.TextMatrix(row, clinicalcol::ItemCode), m.TextMatrix(row, clinicalcol::Description), m, row);
            const int reading = charges::Charges().PSIReadingResult;
            m.SetTextMatrix(row, clinicalcol::Quantity, reading > 0 ? QString::number(reading) : QString());
            line.kind = pricing::ChargeLineKind::OxygenByReading;
            line.psiReading = reading;
            line.quantity = reading;
        } else {
            m.SetTextMatrix(row, clinicalcol::OxygenFlag, QStringLiteral("0"));
            m.SetTextMatrix(row, clinicalcol::Quantity, typed);
            line.kind = pricing::ChargeLineKind::OxygenByHand;
            line.quantity = t;
        }
    } else {
        if (const std::optional<double> most = LabMaximum(dept, m.TextMatrix(row, clinicalcol::ItemCode))) {
            if (t <= 0 || t > *most)
                return Refused(grid, QStringLiteral("Quantity should be > 0 and <= ") + QStringLiteral(" ") + PlainNumberText(*most) +
                                         QStringLiteral("."));
        } else if (t <= 0) {
            return Refused(grid, QStringLiteral("Quantity should be greater than zero(0)."));
        }
        if (!modGlobals::IsValidQuantityText(typed))
            return Refused(grid, QStringLiteral("You are only allowed to enter whole number for quantity."));
        const bool stockLine = modGlobals::GetRevenueLocation(dept);
        if (stockLine && session::SiteSettings().AllowZeroOnHand) {
            // The stock of the line's own item, not of whatever item was looked up last.
            const double onHand = modGlobals::GetDrugOnHand(m.TextMatrix(row, clinicalcol::Location).trimmed(),
                                                            m.TextMatrix(row, clinicalcol::ItemCode).trimmed());
            if (t > onHand) {
                ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
                           QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: ") + PlainNumberText(onHand));
                m.SetTextMatrix(row, clinicalcol::Quantity, {});
                grid.txtEntry->clear();
                grid.txtEntry->hide();
                grid.SetCurrentCell(row, clinicalcol::Quantity);
                grid.mshflexEntry_EnterCell();
                return Entry::Stop;
            }
        }
        line.kind = stockLine ? pricing::ChargeLineKind::Stock : pricing::ChargeLineKind::Service;
        line.quantity = t;
        m.SetTextMatrix(row, clinicalcol::Quantity, typed);
    }

    const pricing::AssessmentQuantityPrice priced = pricing::ClinicalAssessmentQuantityPrice(
        pricing::CurrentMarkUpSwitches(), line, [] { return AskedYes(QStringLiteral("Is it Stat/Holiday?")); });
    m.SetTextMatrix(row, clinicalcol::Amount, PlainNumberText(priced.amount));
    if (priced.statHoliday) {
        // The line keeps its own answer, so its typed price later goes by it and not by another line's.
        const QString answer = *priced.statHoliday ? QStringLiteral("Y") : QStringLiteral("N");
        m.SetTextMatrix(row, clinicalcol::StatAnswer, answer);
        Assessments().StatHolidayAnswer = answer;
    }
    return Entry::MoveOn;
}

Entry frmAssessmentClinical::UnitPriceEntered(itemgrid::ItemEntryGrid& grid)
{
    const int row = grid.Row();
    auto& m = grid.Grid();
    if (m.TextMatrix(row, clinicalcol::Department).trimmed() == QLatin1String("OX"))
        return Entry::MoveOn;
    const QString typed = grid.txtEntry->text();
    if (LeadingNumber(typed) <= 0) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Unit Price should be greater than zero(0)."));
        return Entry::Stop;
    }
    m.SetTextMatrix(row, clinicalcol::UnitPrice, typed);
    m.SetTextMatrix(row, clinicalcol::Amount,
                    PlainNumberText(pricing::ClinicalUnitPriceAmount(pricing::CurrentMarkUpSwitches(), LeadingNumber(m.TextMatrix(row, clinicalcol::Quantity)),
                                                            LeadingNumber(typed), m.TextMatrix(row, clinicalcol::StatAnswer))));
    return Entry::MoveOn;
}

}  // namespace assessment
