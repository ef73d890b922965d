#include "medication/returns/PostedListRules.h"

#include "medication/returns/ReturnRules.h"
#include "session/shared/TextHelpers.h"

namespace medication::returns {

void PostedTotals::Add(const QString& kind, const QString& amount)
{
    Add(kind, modGlobals::LeadingNumber(QString(amount).remove(QLatin1Char(',')).trimmed()));
}

void PostedTotals::Add(const QString& kind, double amount)
{
    const QStringView k = QStringView(kind).trimmed();
    if (k.compare(u"ISSUED", Qt::CaseInsensitive) == 0)
        posted += amount;
    else if (k.compare(u"ADJUSTED", Qt::CaseInsensitive) == 0)
        adjusted += qAbs(amount);
    else
        returned += qAbs(amount);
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
