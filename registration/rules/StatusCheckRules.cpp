#include "registration/rules/StatusCheckRules.h"

namespace registration {

QString UnpaidAmountText(double amount)
{
    QString text = QString::number(amount, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    return text;
}

}  // namespace registration
