#include "medication/returns/PostedListRules.h"

#include "medication/returns/ReturnRules.h"
#include "session/shared/TextHelpers.h"

namespace medication::returns {

void PostedTotals::Add(const QString& kind, const QString& amount)
{
    const QString k = kind.trimmed().toUpper();
    const double value = modGlobals::LeadingNumber(QString(amount).remove(QLatin1Char(',')).trimmed());
    if (k == QLatin1String("ISSUED"))
        posted += value;
    else if (k == QLatin1String("ADJUSTED"))
        adjusted += qAbs(value);
    else
        returned += qAbs(value);
}

QString TotalText(double value)
{
    return FormatPattern(value, QStringLiteral("###,###,##0.00"));
}

bool IsReprintable(const QString& kind)
{
    return kind.trimmed() == QLatin1String("Returned");
}

QString CreditMemoItemText(const QString& drugName, const QString& description, const QString& genericName,
                           const QString& classificationCode, const QString& classification)
{
    QString text = genericName.trimmed().isEmpty()
                       ? drugName.trimmed() + QLatin1Char(' ') + description.trimmed()
                       : genericName.trimmed() + QLatin1Char(' ') + description.trimmed() + QStringLiteral(" (") + drugName.trimmed() +
                             QLatin1Char(')');
    if (classificationCode.trimmed() == QLatin1String("I"))
        text += QStringLiteral(" (") + classification.trimmed() + QLatin1Char(')');
    return text;
}

}  // namespace medication::returns
