#pragma once
#include <QDate>
#include <QString>

namespace db {
class Connection;
}

// What the claim signature form reads of a catalogue doctor: the PhilHealth accreditation. Values bound;
// errors of the server reach the caller.
namespace discharge_order::data {

// The accreditation number as stored (dashes included); empty without a row or a number.
QString PhilHealthNum(db::Connection& conn, const QString& doctorId);
// The day the accreditation expires; invalid without a row or a date (not accredited).
QDate PHICExpireDate(db::Connection& conn, const QString& doctorId);

}  // namespace discharge_order::data
