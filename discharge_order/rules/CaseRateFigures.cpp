#include "discharge_order/rules/CaseRateFigures.h"

#include <cmath>
#include <iterator>
#include <optional>

#include "session/checks/ValueConversions.h"

namespace discharge_order {

namespace {

double NumberOr(const QVariant& value, double none)
{
    return value.isNull() || !value.isValid() ? none : value.toDouble();
}

// A whole number of up to 15 digits, with a minus sign or none, read digit by digit: nearly every fee is
// one, and reading it as a decimal costs more than the rest of its cell. Anything else is no whole number.
std::optional<qint64> WholeNumber(const QString& text)
{
    const bool negative = text.startsWith(u'-');
    const qsizetype first = negative ? 1 : 0;
    if (text.size() == first || text.size() - first > 15)
        return std::nullopt;
    qint64 number = 0;
    for (qsizetype at = first; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c - u'0');
    }
    return negative ? -number : number;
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
    // The digits in groups of three written out here: a locale's number formatting costs more than the
    // rest of a fee cell, and an opening writes dozens of them.
    char text[32];
    char* start = std::end(text);
    quint64 rest = whole < 0 ? 0 - quint64(whole) : quint64(whole);
    for (int digits = 0; rest != 0; ++digits, rest /= 10) {
        if (digits != 0 && digits % 3 == 0)
            *--start = ',';
        *--start = char('0' + rest % 10);
    }
    if (whole < 0)
        *--start = '-';
    return QString::fromLatin1(start, std::end(text) - start);
}

QString PlainFeeShown(const QString& plain)
{
    if (plain.isEmpty())
        return {};
    const std::optional<qint64> whole = WholeNumber(plain);
    return FeeAmountText(whole ? double(*whole) : plain.toDouble());
}

qint64 FeeAmountOf(const QString& text)
{
    QString plain = text;
    plain.remove(u',');
    if (const std::optional<qint64> whole = WholeNumber(plain))
        return *whole;
    return qint64(std::llround(modGlobals::checks::LeadingNumber(plain)));
}

}  // namespace discharge_order
