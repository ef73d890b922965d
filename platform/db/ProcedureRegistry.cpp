#include "platform/db/ProcedureRegistry.h"

#include <QRegularExpression>
#include <algorithm>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/UnstorableText.h"

namespace db {

namespace {

// The first argument (from 0) holding half of a surrogate pair; -1 when none does.
qsizetype UnstorableArgument(const QVariantList& args)
{
    for (qsizetype i = 0; i < args.size(); ++i)
        if (args[i].typeId() == QMetaType::QString && IsUnstorableText(*static_cast<const QString*>(args[i].constData())))
            return i;
    return -1;
}

[[noreturn]] void RefuseArgument(qsizetype argument, const QString& where, const QString& statement)
{
    throw DbError(QStringLiteral("Argument %1 of %2 holds an invalid character (a lone UTF-16 surrogate) "
                                 "and cannot be stored.")
                      .arg(argument + 1)
                      .arg(where),
                  statement);
}

}  // namespace

bool IsUnstorableText(const QString& text)
{
    for (qsizetype c = 0; c < text.size(); ++c) {
        const bool pair = text.at(c).isHighSurrogate() && c + 1 < text.size() && text.at(c + 1).isLowSurrogate();
        if (pair)
            ++c;
        else if (text.at(c).isSurrogate())
            return true;
    }
    return false;
}

// Checked at every call, so the call's text for the error is only made when there is an error.
void RefuseUnstorableText(const QString& procedure, const QVariantList& args)
{
    if (const qsizetype argument = UnstorableArgument(args); argument >= 0)
        RefuseArgument(argument, procedure, QStringLiteral("EXEC ") + procedure);
}

void RefuseUnstorableText(const QString& where, const QVariantList& args, const QString& statement)
{
    if (const qsizetype argument = UnstorableArgument(args); argument >= 0)
        RefuseArgument(argument, where, statement);
}

void ProcContext::Rows(const QString& sql, const QVariantList& params)
{
    if (!visit) {
        result.rows = conn.Open(sql, params);
        return;
    }
    conn.OpenRows(sql, params, *visit);
    visited = true;
}

QVariant ProcResult::Output(const QString& name) const
{
    for (auto it = outputs.cbegin(); it != outputs.cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

QString ProcedureRegistry::NormalName(const QString& name)
{
    QString text = name.trimmed();
    text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    const int dots = text.indexOf(QLatin1Char('.'));
    if (dots < 0)
        return text.toUpper();
    const QString database = text.left(dots);
    QString object = text.mid(dots + 1);
    if (object.startsWith(QLatin1Char('.')))
        object = object.mid(1);
    else if (object.startsWith(QLatin1String("dbo."), Qt::CaseInsensitive))
        object = object.mid(4);
    return (database + QLatin1String("..") + object).toUpper();
}

bool ProcedureRegistry::IsPlainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral(
        "^(?:(?:[A-Za-z_][A-Za-z0-9_@#$]*|\\[[^\\]\\[]+\\])?\\.){0,2}(?:[A-Za-z_][A-Za-z0-9_@#$]*|\\[[^\\]\\[]+\\])$"));
    return plain.match(name).hasMatch();
}

void ProcedureRegistry::Add(const QString& name, const QStringList& params, ProcedureBody body)
{
    const QString normal = NormalName(name);
    if (!byName_.contains(normal))
        byObject_.insert(normal.section(QLatin1String(".."), -1), normal);
    byName_.insert(normal, ProcedureDef{name, params, std::move(body), false});
}

void ProcedureRegistry::AddReader(const QString& name, const QStringList& params, ProcedureBody body)
{
    Add(name, params, std::move(body));
    byName_[NormalName(name)].reads = true;
}

void ProcedureRegistry::AddOneStatement(const QString& name, const QStringList& params, ProcedureBody body)
{
    Add(name, params, std::move(body));
    // A call with more arguments than parameters is refused before it runs.
    byName_[NormalName(name)].oneStatementUpToArgs = params.size();
}

void ProcedureRegistry::AddOneStatementUpTo(const QString& name, const QStringList& params, qsizetype maxArgs,
                                            ProcedureBody body)
{
    Add(name, params, std::move(body));
    byName_[NormalName(name)].oneStatementUpToArgs = maxArgs;
}

const ProcedureDef* ProcedureRegistry::Find(const QString& name) const
{
    auto it = byName_.constFind(NormalName(name));
    return it == byName_.constEnd() ? nullptr : &it.value();
}

const ProcedureDef* ProcedureRegistry::Find(const QString& name, const QString& currentDatabase) const
{
    const QString normal = NormalName(name);
    if (normal.contains(QLatin1Char('.')))
        return Find(normal);
    if (!currentDatabase.isEmpty())
        if (const ProcedureDef* def = Find(currentDatabase + QLatin1String("..") + normal))
            return def;
    if (const ProcedureDef* def = Find(normal))
        return def;
    const QList<QString> homes = byObject_.values(normal);
    return homes.size() == 1 ? Find(homes.first()) : nullptr;
}

QList<const ProcedureDef*> ProcedureRegistry::All() const
{
    return SortedByName(byName_);
}

}  // namespace db
