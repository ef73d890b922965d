#pragma once
#include <QVariant>

#include "platform/db/Dates.h"

namespace db {

// A value as it is bound to a '?': dates in the store's text form, flags as 0/1, NULL as NULL.
inline QVariant ToBound(const QVariant& value)
{
    if (!value.isValid())
        return QVariant(QMetaType::fromType<QString>());
    if (value.isNull())
        return QVariant(value.metaType());
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return dates::ToStore(value.toDateTime());
    case QMetaType::QDate:
        return dates::ToStore(value.toDate());
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    default:
        return value;
    }
}

}  // namespace db
