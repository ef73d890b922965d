#pragma once
#include <QString>
#include <QVariantList>

namespace db {

struct ProcedureDef;

// The arguments as the procedure receives them. A parameter may declare its text size after its name
// ("@strID VARCHAR(10)", before " OUTPUT" when it has that too): a longer text argument is cut to that size
// silently, as the hospital's server cuts it. Shared with args when nothing is cut.
QVariantList ReceivedArguments(const ProcedureDef& def, const QVariantList& args);

// An output parameter as a call names it: "@ERIDNum", or with its type and size, "@ERIDNum VARCHAR(10)".
// The parameter starts as the empty text and holds at most size characters; size is 0 when the call
// declares none, and the connection then gives it the widest text it binds.
struct OutputParameter {
    QString name;  // '@' included, no type
    int size = 0;
};
OutputParameter NamedOutput(const QString& declared);

}  // namespace db
