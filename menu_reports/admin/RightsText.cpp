#include "menu_reports/admin/RightsText.h"

namespace menu_reports::admin {

QString RightEntryText(const QString& description, const QString& itemId)
{
    return description + QString(120, u' ') + itemId;
}

QString RightEntryCode(const QString& entryText)
{
    return entryText.right(2).trimmed();
}

QList<int> SelectedEntries(const QStringList& entryCodes, const QString& rightsText)
{
    QList<int> selected;
    if (rightsText.size() < 2)
        return selected;
    const QStringList parts = rightsText.split(u'|');
    for (qsizetype part = 1; part < parts.size(); ++part) {
        const qsizetype entry = entryCodes.indexOf(parts[part].trimmed());
        if (entry >= 0 && !selected.contains(int(entry)))
            selected << int(entry);
    }
    return selected;
}

QString RightsTextOf(const QStringList& entryCodes, const QList<bool>& selected)
{
    QString text;
    for (qsizetype entry = 0; entry < entryCodes.size(); ++entry)
        if (selected.value(entry))
            text += u'|' + entryCodes[entry];
    return text;
}

}  // namespace menu_reports::admin
