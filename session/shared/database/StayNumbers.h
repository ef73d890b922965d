#pragma once
#include <QString>

namespace db {
class Connection;
}

namespace modGlobals {

// The hospital number of an admission (a number whose last character is a digit) or of a visit, read from
// the stay's own row; empty when there is none.
QString HospNumOfStay(db::Connection& conn, const QString& idNum);

}  // namespace modGlobals
