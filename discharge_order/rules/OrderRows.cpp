#include "discharge_order/rules/OrderRows.h"

namespace discharge_order {

QString CaseTypeOf(CaseRateTag tag)
{
    switch (tag) {
    case CaseRateTag::First: return QStringLiteral("1");
    case CaseRateTag::Second: return QStringLiteral("2");
    case CaseRateTag::None: break;
    }
    return QStringLiteral("");
}

CaseRateTag TagOfCaseType(const QString& caseType)
{
    const QString type = caseType.trimmed();
    if (type == QLatin1String("1"))
        return CaseRateTag::First;
    if (type == QLatin1String("2"))
        return CaseRateTag::Second;
    return CaseRateTag::None;
}

bool HasCaseRate(const CodedRow& row)
{
    return !row.CaseRate.isEmpty() && row.CaseRate.compare(QLatin1String("No Case Rate."), Qt::CaseInsensitive) != 0;
}

}  // namespace discharge_order
