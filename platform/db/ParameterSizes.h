#pragma once
#include <QVariantList>

namespace db {

struct ProcedureDef;

// The arguments as the procedure receives them. A parameter may declare its text size after its name
// ("@strID VARCHAR(10)", before " OUTPUT" when it has that too): a longer text argument is cut to that size
// silently, as the hospital's server cuts it. Shared with args when nothing is cut.
QVariantList ReceivedArguments(const ProcedureDef& def, const QVariantList& args);

}  // namespace db
