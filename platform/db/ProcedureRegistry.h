#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <functional>

#include "platform/db/Recordset.h"
#include "platform/db/RowView.h"

namespace db {

class Connection;

// What a stored procedure answers: its rows and its output parameters (by name, '@' included).
struct ProcResult {
    Recordset rows;
    QVariantMap outputs;

    QVariant Output(const QString& name) const;  // any letter case; invalid when absent
};

// What an embedded procedure or function is given: the caller's connection (so it runs in the caller's
// transaction) and its arguments in order.
struct CallContext {
    Connection& conn;
    const QVariantList& args;

    QVariant Arg(int index) const { return args.value(index); }
    QString Text(int index) const { return Recordset::ToText(args.value(index)); }
    double Number(int index) const { return Recordset::ToNumber(args.value(index)); }
};

// A procedure also fills its result.
struct ProcContext : CallContext {
    ProcResult result;
    // Set when the caller takes the rows one by one (Connection::CallRows).
    const RowVisitor* visit = nullptr;
    bool visited = false;  // the rows went to visit already

    // The procedure's rows from one query: handed to the caller as they are read when it takes them so,
    // kept as the result otherwise.
    void Rows(const QString& sql, const QVariantList& params = {});
};

using ProcedureBody = std::function<void(ProcContext&)>;

// Refuses (DbError) a text argument holding half of a surrogate pair: it is no character, and the store
// would keep it altered. Every procedure call passes its arguments through it before the body runs.
void RefuseUnstorableText(const QString& procedure, const QVariantList& args);

struct ProcedureDef {
    QString name;        // DATABASE..name
    QStringList params;  // declared parameter names in order, '@' included
    ProcedureBody body;
    // Only reads: runs without a transaction of its own, so it never waits for another workstation's
    // write turn (the polls every workstation runs would otherwise queue behind every save).
    bool reads = false;
    // Called with at most this many arguments, its whole work is one statement, which the server undoes on
    // its own when it fails: inside the caller's transaction it needs no savepoint of its own, since a
    // failure leaves nothing of it behind. All its parameters when every call is one statement; fewer when
    // only a shorter form of the call is; -1 when none is.
    qsizetype oneStatementUpToArgs = -1;

    bool OneStatementFor(qsizetype argCount) const { return argCount <= oneStatementUpToArgs; }
};

// A registry's definitions in the order of their names.
template <typename Def>
QList<const Def*> SortedByName(const QHash<QString, Def>& byName)
{
    QList<const Def*> all;
    for (const Def& def : byName)
        all.append(&def);
    std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return all;
}

// The stored procedures of the embedded hospital server, by their DATABASE..name.
class ProcedureRegistry {
public:
    void Add(const QString& name, const QStringList& params, ProcedureBody body);
    // A procedure that only reads; one that writes all the same is refused when it tries.
    void AddReader(const QString& name, const QStringList& params, ProcedureBody body);
    // A procedure that runs one statement and nothing after it; one that runs a second is refused when it tries.
    void AddOneStatement(const QString& name, const QStringList& params, ProcedureBody body);
    // One that runs one statement when called with at most maxArgs arguments, and more with more.
    void AddOneStatementUpTo(const QString& name, const QStringList& params, qsizetype maxArgs, ProcedureBody body);
    const ProcedureDef* Find(const QString& name) const;
    // A name without a database runs in the connection's current database; when that has no procedure
    // of the name (a connection moved to another database by a USE), the one database that has it.
    const ProcedureDef* Find(const QString& name, const QString& currentDatabase) const;
    QList<const ProcedureDef*> All() const;

    // "patient_data.dbo.X" and "PATIENT_DATA..X" name one procedure.
    static QString NormalName(const QString& name);
    // Whether the text is only a procedure's name, one to three names joined by dots (DATABASE..name,
    // DATABASE.dbo.name, name), each plain or [bracketed], so it can stand in an EXEC as it is.
    static bool IsPlainName(const QString& name);

private:
    QHash<QString, ProcedureDef> byName_;
    QMultiHash<QString, QString> byObject_;  // the object name alone -> the normal names that end in it
};

}  // namespace db
