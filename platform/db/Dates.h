#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

// Dates as the embedded store keeps them ('yyyy-MM-dd HH:mm:ss') and as the hospital's
// statements write them in text ('MM/dd/yyyy', 'yyyyMMdd', ...).
namespace db::dates {

inline constexpr const char* kStoreFormat = "yyyy-MM-dd HH:mm:ss";

QString ToStore(const QDateTime& value);
// Reads any date form the server or a statement may hold; invalid when it is none.
QDateTime Parse(const QString& text);
QDateTime FromVariant(const QVariant& value);

// A person's age on a day: whole years by the calendar, the birthday reached or not; 0 before birth or
// for an invalid date.
int WholeYears(const QDate& birth, const QDate& on);

}  // namespace db::dates
