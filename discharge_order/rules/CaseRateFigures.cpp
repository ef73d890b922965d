#include "discharge_order/rules/CaseRateFigures.h"

#include <QLocale>
#include <cmath>

#include "session/checks/ValueConversions.h"

namespace discharge_order {

namespace {

double NumberOr(const QVariant& value, double none)
{
    return value.isNull() || !value.isValid() ? none : value.toDouble();
}

}  // namespace

FeeSplit SplitPackage(const PackageFigures* package, int caseType)
{
    if (!package)
        return {};
    const double amount = NumberOr(package->Amount, 0);
    const double pf = NumberOr(package->PF, 0);
    const double caseRatePercentage = NumberOr(package->CaseRatePercentage, 100);
    using modGlobals::checks::PlainNumberText;
    if (caseType == 2 && caseRatePercentage == 50)
        return {PlainNumberText(amount * NumberOr(package->HCIPercentage, 100) / 100),
                PlainNumberText(amount * NumberOr(package->PFPercentage, 100) / 100)};
    return {PlainNumberText(amount - pf), PlainNumberText(pf)};
}

QString FeeAmountText(double amount)
{
    const qint64 whole = qint64(std::llround(amount));
    if (whole == 0)
        return {};
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(whole);
}

qint64 FeeAmountOf(const QString& text)
{
    QString plain = text;
    plain.remove(u',');
    return qint64(std::llround(modGlobals::checks::LeadingNumber(plain)));
}

}  // namespace discharge_order
