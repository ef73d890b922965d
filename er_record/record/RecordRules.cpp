#include "er_record/record/RecordRules.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "er_record/record/DispositionLetters.h"

namespace er_record {

bool DischargeDateComplete(const QString& shownText)
{
    return shownText.trimmed().size() == 10;
}

bool DischargeDateValid(const QString& shownText, const QDate& admissionDate, const QDateTime& serverNow)
{
    const QDate date = QDate::fromString(shownText.trimmed(), QStringLiteral("MM/dd/yyyy"));
    if (!date.isValid())
        return false;
    if (admissionDate.isValid() && date < admissionDate)
        return false;
    return date <= serverNow.date();
}

bool IsDeathCategory(const QString& site, int category)
{
    return site != QLatin1String("VQ") && (category == 1 || category == 6);
}

bool IsBRLODeathClass(int erClass)
{
    return erClass == 1 || erClass == 5;
}

int ClassForCategory(const QString& site, int category)
{
    switch (category) {
    case 0: return 8;
    case 1: return 2;
    case 3: return site == QLatin1String("TOVE") ? 4 : 8;
    case 5: return 7;
    default: return 0;
    }
}

bool WritesTransferTime(const QString& site, bool seafarer, bool class7Chosen, bool class4Chosen)
{
    if (class7Chosen)
        return true;
    if (site != QLatin1String("TOVE") && !seafarer)
        return false;
    return class4Chosen;
}

bool ClearsDeathRecord(const QString& site, bool showDeathInfo, bool category1Chosen, bool brloDeathChosen)
{
    if (!showDeathInfo)
        return false;
    if (DispositionOnERClass(site) && !brloDeathChosen)
        return true;
    return site != QLatin1String("VQ") && !category1Chosen;
}

QColor PrecautionColour(const QString& text)
{
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    const double number = match.hasMatch() ? match.captured(1).toDouble() : 0;
    const qint64 value = qBound<qint64>(qint64(0), std::llround(number), qint64(0xFFFFFF));
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

bool CheckDischargeCutOff(const QString& setting, const QString& serverTime)
{
    if (setting.trimmed().isEmpty())
        return true;
    const QStringList parts = setting.split(u'|');
    const QString start = parts.value(0);
    const QString end = parts.value(1);
    if (start.isEmpty() || end.isEmpty())
        return true;
    if (serverTime == start || serverTime == end || start == end)
        return false;
    if (start > end)
        return !(serverTime > start || serverTime < end);
    return serverTime < start || serverTime > end;
}

}  // namespace er_record
