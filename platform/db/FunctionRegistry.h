#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

#include "platform/db/ProcedureRegistry.h"

namespace db {

// A scalar function answers one value (a NULL QVariant for NULL) from its arguments.
using FunctionBody = std::function<QVariant(const CallContext&)>;

struct FunctionDef {
    QString name;   // DATABASE..name
    int arguments;  // how many it takes
    FunctionBody body;
};

// The scalar functions of the embedded hospital server, by their DATABASE..name, called in a statement as
// DATABASE.dbo.name(...). Every connection to the server knows all of them.
class FunctionRegistry {
public:
    void Add(const QString& name, int arguments, FunctionBody body);
    const FunctionDef* Find(const QString& name) const;  // "STATION.DBO.fn_X" and "station..FN_X" alike
    QList<const FunctionDef*> All() const;

private:
    QHash<QString, FunctionDef> byName_;
};

}  // namespace db
