#include "discharge_order/rules/CheckListRules.h"

namespace discharge_order {

namespace {

bool IsRemarkItem(int itemNumber)
{
    return itemNumber >= 1 && itemNumber <= 5;
}

}  // namespace

CheckMark MarkOfStatus(const QString& status)
{
    const QString trimmed = status.trimmed();
    if (trimmed == QLatin1String("0"))
        return CheckMark::Unchecked;
    if (trimmed == QLatin1String("1"))
        return CheckMark::Crossed;
    return CheckMark::Checked;
}

CheckListClick ToggleCheckListItem(const QString& status, int itemNumber, const QString& description, const QString& remarks)
{
    const QString item = description.trimmed();
    if (status.trimmed() == QLatin1String("1")) {
        QString kept = remarks;
        if (IsRemarkItem(itemNumber)) {
            if (!item.isEmpty())
                kept.remove(item, Qt::CaseSensitive);
            kept = kept.trimmed();
        }
        return {QStringLiteral("2"), kept};
    }
    QString added = remarks;
    if (IsRemarkItem(itemNumber))
        added = (added.isEmpty() ? item : added + u' ' + item).trimmed();
    return {QStringLiteral("1"), added};
}

QString RemarksAfterLoading(const QString& status, int itemNumber, const QString& description, const QString& remarks)
{
    if (status.trimmed() == QLatin1String("1") && (itemNumber == 4 || itemNumber == 5) && remarks.trimmed().isEmpty())
        return description.trimmed();
    return remarks;
}

}  // namespace discharge_order
