#include "registration/rules/VitalSignRules.h"

namespace registration {

namespace {

// The leading number's text, empty when there is none.
QString LeadingNumberText(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    const qsizetype start = i;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'.' && !point)
            point = true;
        else if (!(c >= u'0' && c <= u'9'))
            break;
    }
    const QString number = text.mid(start, i - start);
    return number == QLatin1String(".") ? QString() : number;
}

}  // namespace

double LeadingNumber(const QString& text)
{
    return LeadingNumberText(text).toDouble();
}

bool HasLeadingNumber(const QString& text)
{
    return !LeadingNumberText(text).isEmpty();
}

bool BloodPressureAcceptable(const QString& systolic, const QString& diastolic)
{
    return LeadingNumber(diastolic) <= LeadingNumber(systolic);
}

bool TemperatureNeedsConfirmation(const QString& temperature)
{
    const double value = LeadingNumber(temperature);
    return value < 37 || value > 42;
}

SepsisCriteria CriteriaFrom(const QString& systolic, const QString& diastolic, const QString& temperature,
                            const QString& pulse, const QString& respiratory)
{
    SepsisCriteria criteria;
    if (HasLeadingNumber(systolic))
        criteria.SBP = LeadingNumber(systolic) < 90;
    if (HasLeadingNumber(diastolic))
        criteria.DBP = LeadingNumber(diastolic) <= 60;
    if (HasLeadingNumber(temperature)) {
        const double value = LeadingNumber(temperature);
        criteria.Temp = value > 40 || value <= 36;
    }
    if (HasLeadingNumber(pulse))
        criteria.PR = LeadingNumber(pulse) > 125;
    if (HasLeadingNumber(respiratory))
        criteria.RR = LeadingNumber(respiratory) > 30;
    return criteria;
}

}  // namespace registration
