#include "platform/db/FunctionRegistry.h"

namespace db {

void FunctionRegistry::Add(const QString& name, int arguments, FunctionBody body)
{
    byName_.insert(ProcedureRegistry::NormalName(name), FunctionDef{name, arguments, std::move(body)});
}

const FunctionDef* FunctionRegistry::Find(const QString& name) const
{
    auto it = byName_.constFind(ProcedureRegistry::NormalName(name));
    return it == byName_.constEnd() ? nullptr : &it.value();
}

QList<const FunctionDef*> FunctionRegistry::All() const
{
    return SortedByName(byName_);
}

}  // namespace db
