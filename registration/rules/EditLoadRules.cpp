#include "registration/rules/EditLoadRules.h"

#include <QRegularExpression>

namespace registration {

int ClassificationOption(const QString& code)
{
    if (code == QLatin1String("W"))
        return 0;
    if (code == QLatin1String("P"))
        return 1;
    return 2;
}

int HowAdmittedOption(const QString& code)
{
    static const QStringList codes = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    return int(codes.indexOf(code));
}

int BroughtByOption(const QString& code)
{
    bool ok = false;
    const int number = code.trimmed().toInt(&ok);
    return ok && number >= 1 && number <= 6 ? number - 1 : -1;
}

int StoredPairOption(const QString& value)
{
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    return ok && (number == 1 || number == 2) ? number - 1 : -1;
}

QStringList BloodPressureParts(const QString& text)
{
    if (text.isEmpty() || text.toUpper().remove(QLatin1Char('/')) == QLatin1String("NA"))
        return {};
    return text.split(QLatin1Char('/')).mid(0, 2);
}

bool SeniorByAgeText(const QString& ageText)
{
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch match = leadingNumber.match(ageText);
    return match.hasMatch() && match.captured(1).toLongLong() > 59;
}

}  // namespace registration
