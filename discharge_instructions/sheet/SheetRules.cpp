#include "discharge_instructions/sheet/SheetRules.h"

#include <QLocale>

namespace discharge_instructions {

namespace {

const QString kFollowUpForm = QStringLiteral("MM/dd/yyyy hh:mm AP");

}  // namespace

bool SheetChanged(const QList<std::pair<QString, QString>>& pairs)
{
    for (const auto& [shown, loaded] : pairs)
        if (shown.trimmed() != loaded.trimmed())
            return true;
    return false;
}

QString FollowUpText(const QDateTime& value)
{
    return QLocale::c().toString(value, kFollowUpForm);
}

QDateTime ParseFollowUp(const QString& text)
{
    return QLocale::c().toDateTime(text.trimmed(), kFollowUpForm);
}

QString DateText(const QDateTime& value)
{
    return value.isValid() ? QLocale::c().toString(value, QStringLiteral("MM/dd/yyyy")) : QString();
}

QString TimeText(const QDateTime& value)
{
    return value.isValid() ? QLocale::c().toString(value, QStringLiteral("hh:mm:ss AP")) : QString();
}

QString DateTimeText(const QDateTime& value)
{
    return value.isValid() ? DateText(value) + u' ' + TimeText(value) : QString();
}

SheetLayout LayoutFor(bool fromChart, bool allowPrintDraft)
{
    if (!fromChart)
        return {.currentTab = 0, .listTabEnabled = true, .entryTabsEnabled = false, .headerNameShown = false,
                .saveAndPrint = true, .saveAsDraft = false};
    return {.currentTab = 1, .listTabEnabled = false, .entryTabsEnabled = true, .headerNameShown = false,
            .saveAndPrint = allowPrintDraft, .saveAsDraft = !allowPrintDraft};
}

}  // namespace discharge_instructions
