#include "session/settings/SettingConversions.h"

#include <cmath>
#include <limits>

#include "platform/db/Recordset.h"

namespace session::settings {

namespace {

bool IsNull(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

bool ToNumber(const QVariant& value, double& number)
{
    if (IsNull(value))
        return false;
    bool ok = false;
    if (value.typeId() == QMetaType::QString)
        number = value.toString().trimmed().toDouble(&ok);
    else
        number = value.toDouble(&ok);  // a bit column may come as a Boolean: 1 or 0
    return ok && std::isfinite(number);
}

}  // namespace

bool ReadBool(const QVariant& value, bool& setting)
{
    if (IsNull(value))
        return false;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
            setting = true;
            return true;
        }
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
            setting = false;
            return true;
        }
    }
    double number = 0;
    if (!ToNumber(value, number))
        return false;
    setting = number != 0;
    return true;
}

bool ReadInt16(const QVariant& value, qint16& setting)
{
    double number = 0;
    if (!ToNumber(value, number))
        return false;
    number = std::nearbyint(number);
    if (number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        return false;
    setting = qint16(number);
    return true;
}

bool ReadDouble(const QVariant& value, double& setting)
{
    double number = 0;
    if (!ToNumber(value, number))
        return false;
    setting = number;
    return true;
}

bool ReadText(const QVariant& value, QString& setting)
{
    if (IsNull(value))
        return false;
    setting = db::Recordset::ToText(value);
    return true;
}

}  // namespace session::settings
