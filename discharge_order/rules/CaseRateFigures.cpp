#include "discharge_order/rules/CaseRateFigures.h"

#include <cmath>
#include <iterator>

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
    // Nearly every fee is a whole number, read here digit by digit; a decimal one is read as a number.
    const bool negative = plain.startsWith(u'-');
    qsizetype at = negative ? 1 : 0;
    bool whole = at < plain.size() && plain.size() - at <= 15;
    qint64 number = 0;
    for (; whole && at < plain.size(); ++at) {
        const char16_t c = plain[at].unicode();
        whole = c >= u'0' && c <= u'9';
        number = number * 10 + (c - u'0');
    }
    return FeeAmountText(whole ? double(negative ? -number : number) : plain.toDouble());
}

qint64 FeeAmountOf(const QString& text)
{
    QString plain = text;
    plain.remove(u',');
    return qint64(std::llround(modGlobals::checks::LeadingNumber(plain)));
}

}  // namespace discharge_order
