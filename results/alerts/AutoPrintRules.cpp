#include "results/alerts/AutoPrintRules.h"

#include <QDateTime>
#include <QLocale>

namespace results::autoprint {

QString ListDateText(const QString& cell)
{
    const QString head = cell.left(19);
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "MM/dd/yyyy HH:mm:ss"}) {
        const QDateTime when = QDateTime::fromString(head, QLatin1String(format));
        if (when.isValid())
            return QLocale::c().toString(when, QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    }
    return cell;
}

LabViewerMode LabModeFor(const QString& siteCode, bool printAll)
{
    if (siteCode == QLatin1String("OJD") && !printAll)
        return {false, 0};
    return {true, 1};
}

}  // namespace results::autoprint
