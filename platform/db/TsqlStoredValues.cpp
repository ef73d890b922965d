// The values an INSERT or UPDATE writes go through the server's conversion to their column's type: a text in
// a number column, an impossible date in a date column or a text longer than its column fails the statement
// as it fails on the hospital's server, instead of being kept as typed (SQLite keeps any value in any column).
#include <algorithm>

#include "platform/db/TsqlTokens.h"

namespace db::tsql {

namespace {

bool Checked(StoredType type) { return type.kind != StoredAs::Any; }

StoredType ColumnType(const TableColumns& table, const QString& name)
{
    return table.byName.value(name.toUpper(), StoredType{});
}

// The end (exclusive) of the value that starts at from: the next ',' outside brackets and CASE ... END, a
// word of stop outside them, or end.
int ValueEnd(const Tokens& t, int from, int end, std::initializer_list<const char*> stop)
{
    int depth = 0;
    for (int i = from; i < end; ++i) {
        if (IsOp(t[i], "(") || IsWord(t[i], "CASE"))
            ++depth;
        else if (IsOp(t[i], ")") || IsWord(t[i], "END"))
            --depth;
        else if (depth == 0 && IsOp(t[i], ","))
            return i;
        else if (depth == 0)
            for (const char* word : stop)
                if (IsWord(t[i], word))
                    return i;
    }
    return end;
}

// A sized text column's value that needs no function of the statement: a lone '?', whose text is held to
// the length as it is bound (a length comparison, for a text that fits); a written text that fits; NULL. A
// function call costs more than the comparison, and the result it hands back is a copy of the text.
bool FitsWithoutCall(Tokens& value, StoredType type)
{
    if (type.kind != StoredAs::Text || value.size() != 1)
        return false;
    Token& only = value.first();
    if (only.kind == Token::Param) {
        only.textLength = type.length;
        return true;
    }
    return (only.kind == Token::String && only.text.size() <= type.length) || IsWord(only, "NULL");
}

// tsql_stored(value, type), or the value as it is for a column that takes anything.
void AppendValue(Tokens& out, Tokens value, StoredType type)
{
    if (!Checked(type) || value.isEmpty() || FitsWithoutCall(value, type)) {
        out.append(value);
        return;
    }
    out.append(MakeWord(QStringLiteral("tsql_stored"), value.first().space));
    out.append(MakeOp(QStringLiteral("(")));
    Tokens inner = value;
    inner.first().space = false;
    out.append(inner);
    out.append(MakeOp(QStringLiteral(",")));
    out.append(MakeNumber(type.Code(), true));
    out.append(MakeOp(QStringLiteral(")")));
}

// INSERT [OR ...] [INTO] table [(columns)] VALUES (...), (...) | SELECT ...
Tokens WrapInsert(const Tokens& t, const Context& context)
{
    const int n = int(t.size());
    int i = 1;
    if (i + 1 < n && IsWord(t[i], "OR"))
        i += 2;
    if (i < n && IsWord(t[i], "INTO"))
        ++i;
    if (i >= n || t[i].kind != Token::Quoted)
        return t;
    const std::shared_ptr<const TableColumns> table = context.tableColumns(t[i].text);
    if (!table)
        return t;
    ++i;
    QList<StoredType> kinds;
    if (i < n && IsOp(t[i], "(")) {
        const int close = MatchClose(t, i, n);
        for (int k = i + 1; k < close; k += 2) {
            if (!IsName(t[k]) || (k + 1 < close && !IsOp(t[k + 1], ",")))
                return t;  // not a plain list of names: SQLite says what is wrong with it
            kinds.append(ColumnType(*table, t[k].text));
        }
        i = close + 1;
    } else {
        kinds = table->types;
    }
    if (std::none_of(kinds.cbegin(), kinds.cend(), Checked) || i >= n)
        return t;

    if (IsWord(t[i], "VALUES")) {
        Tokens out = t.mid(0, i + 1);
        int at = i + 1;
        while (at < n && IsOp(t[at], "(")) {
            const int close = MatchClose(t, at, n);
            Tokens row{t[at]};
            int column = 0;
            for (int from = at + 1; from < close; ++column) {
                const int valueEnd = ValueEnd(t, from, close, {});
                AppendValue(row, t.mid(from, valueEnd - from), column < kinds.size() ? kinds[column] : StoredType{});
                if (valueEnd < close)
                    row.append(t[valueEnd]);
                from = valueEnd + 1;
            }
            row.append(t[close]);
            out.append(row);
            at = close + 1;
            if (at < n && IsOp(t[at], ",") && at + 1 < n && IsOp(t[at + 1], "(")) {
                out.append(t[at]);
                ++at;
                continue;
            }
            break;
        }
        out.append(t.mid(at));
        return out;
    }

    // INSERT ... SELECT: the rows are read under names of their own and converted on the way in:
    // WITH tsql_rows(c1, ...) AS (SELECT ...) INSERT INTO table (...) SELECT tsql_stored(c1, type), ... FROM tsql_rows
    const bool select = IsWord(t[i], "SELECT") || (IsOp(t[i], "(") && i + 1 < n && IsWord(t[i + 1], "SELECT"));
    if (!select)
        return t;
    for (int k = i; k + 1 < n; ++k)
        if (IsWord(t[k], "ON") && IsWord(t[k + 1], "CONFLICT"))
            return t;  // an upsert's clause cannot follow the rows' subquery
    const QString rows = QStringLiteral("tsql_rows");
    const auto name = [](int column) { return MakeQuoted(QStringLiteral("c%1").arg(column + 1), true); };
    Tokens out{MakeWord(QStringLiteral("WITH"), false), MakeQuoted(rows, true), MakeOp(QStringLiteral("("))};
    for (int column = 0; column < kinds.size(); ++column) {
        if (column > 0)
            out.append(MakeOp(QStringLiteral(",")));
        out.append(name(column));
    }
    out.append(MakeOp(QStringLiteral(")")));
    out.append(MakeWord(QStringLiteral("AS")));
    out.append(MakeOp(QStringLiteral("("), true));
    Tokens query = t.mid(i);
    query.first().space = false;
    out.append(query);
    out.append(MakeOp(QStringLiteral(")")));
    Tokens head = t.mid(0, i);
    head.first().space = true;
    out.append(head);
    out.append(MakeWord(QStringLiteral("SELECT")));
    for (int column = 0; column < kinds.size(); ++column) {
        if (column > 0)
            out.append(MakeOp(QStringLiteral(",")));
        AppendValue(out, Tokens{name(column)}, kinds[column]);
    }
    out.append(MakeWord(QStringLiteral("FROM")));
    out.append(MakeQuoted(rows, true));
    return out;
}

// UPDATE [OR ...] table SET column = value, ... [FROM ...] [WHERE ...]
Tokens WrapUpdate(const Tokens& t, const Context& context)
{
    const int n = int(t.size());
    int i = 1;
    if (i + 1 < n && IsWord(t[i], "OR"))
        i += 2;
    if (i + 1 >= n || t[i].kind != Token::Quoted || !IsWord(t[i + 1], "SET"))
        return t;
    const std::shared_ptr<const TableColumns> table = context.tableColumns(t[i].text);
    if (!table)
        return t;
    i += 2;
    Tokens out = t.mid(0, i);
    while (i < n) {
        // column, or alias.column, then '='
        int equals = i;
        while (equals < n && (IsName(t[equals]) || IsOp(t[equals], ".")))
            ++equals;
        if (equals == i || equals >= n || !IsOp(t[equals], "=") || !IsName(t[equals - 1]))
            return t;
        const int valueEnd = ValueEnd(t, equals + 1, n, {"FROM", "WHERE", "ORDER", "LIMIT", "RETURNING"});
        out.append(t.mid(i, equals + 1 - i));
        AppendValue(out, t.mid(equals + 1, valueEnd - equals - 1), ColumnType(*table, t[equals - 1].text));
        i = valueEnd;
        if (i < n && IsOp(t[i], ",")) {
            out.append(t[i]);
            ++i;
            continue;
        }
        break;
    }
    out.append(t.mid(i));
    return out;
}

// "VARCHAR(20)", "NCHAR(2)": a text of at most that many characters. A text of no limit (VARCHAR(MAX), TEXT)
// is no text here; a file made before the store kept the lengths declares every text column "TEXT", whose
// length the connection takes from the program's schema.
StoredType TextTypeOf(const QString& upper)
{
    const qsizetype open = upper.indexOf(u'(');
    const qsizetype close = upper.indexOf(u')', open);
    if (open < 0 || close < open)
        return {};
    const QStringView name = QStringView(upper).left(open).trimmed();
    if (name != u"VARCHAR" && name != u"NVARCHAR" && name != u"CHAR" && name != u"NCHAR")
        return {};
    bool ok = false;
    const int length = QStringView(upper).mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    return ok && length > 0 ? StoredType{StoredAs::Text, 0, 0, length} : StoredType{};
}

}  // namespace

StoredType StoredTypeOf(const QString& declaredType)
{
    const QString type = declaredType.trimmed().toUpper();
    if (const StoredType text = TextTypeOf(type); text.kind == StoredAs::Text)
        return text;
    if (type.startsWith(QLatin1String("SMALLDATETIME")))
        return {StoredAs::SmallDateTime};
    if (type == QLatin1String("DATE"))
        return {StoredAs::Date};
    if (type.startsWith(QLatin1String("DATETIME2")))
        return {StoredAs::DateTime2};
    if (type.startsWith(QLatin1String("DATETIME")))
        return {StoredAs::DateTime};
    if (type == QLatin1String("BIT"))
        return {StoredAs::Bit};
    if (type.contains(QLatin1String("INT"))) {
        if (type.startsWith(QLatin1String("TINYINT")))
            return {StoredAs::TinyInt};
        if (type.startsWith(QLatin1String("SMALLINT")))
            return {StoredAs::SmallInt};
        if (type.startsWith(QLatin1String("BIGINT")))
            return {StoredAs::BigInt};
        return {StoredAs::Int};
    }
    if (type.startsWith(QLatin1String("DECIMAL")) || type.startsWith(QLatin1String("NUMERIC"))) {
        // "DECIMAL REAL(12,4)"; a file made before the store kept the digits says "DECIMAL REAL" alone.
        StoredType decimal{StoredAs::Decimal};
        const qsizetype open = type.indexOf(u'(');
        const qsizetype comma = type.indexOf(u',', open);
        const qsizetype close = type.indexOf(u')', open);
        if (open > 0 && comma > open && close > comma) {
            bool precisionOk = false, scaleOk = false;
            const int precision = QStringView(type).mid(open + 1, comma - open - 1).trimmed().toInt(&precisionOk);
            const int scale = QStringView(type).mid(comma + 1, close - comma - 1).trimmed().toInt(&scaleOk);
            if (precisionOk && scaleOk && precision >= 1 && precision <= 38 && scale >= 0 && scale <= precision) {
                decimal.precision = precision;
                decimal.scale = scale;
            }
        }
        return decimal;
    }
    if (type.startsWith(QLatin1String("SMALLMONEY")))
        return {StoredAs::SmallMoney};
    if (type.contains(QLatin1String("MONEY")))
        return {StoredAs::Money};
    // The server's REAL is kept as "REAL FLOAT": a plain "REAL" is an older file's money or decimal column,
    // taken for money where the program's schema does not say which.
    if (type.startsWith(QLatin1String("REAL ")) && type.contains(QLatin1String("FLOAT")))
        return {StoredAs::Real};
    if (type.startsWith(QLatin1String("FLOAT")) || type.startsWith(QLatin1String("DOUBLE")))
        return {StoredAs::Float};
    if (type == QLatin1String("REAL"))
        return {StoredAs::Money};
    return {};
}

bool IsOlderTextTypeName(const QString& declaredType)
{
    return declaredType.simplified().compare(QLatin1String("TEXT"), Qt::CaseInsensitive) == 0;
}

bool IsOlderTypeName(const QString& declaredType)
{
    const QString type = declaredType.simplified().toUpper();
    return type == QLatin1String("REAL") || type == QLatin1String("DECIMAL REAL") || type == QLatin1String("NUMERIC REAL") ||
           IsOlderTextTypeName(type);
}

Tokens WrapStoredValues(const Tokens& statement, const Context& context)
{
    if (!context.tableColumns || statement.isEmpty())
        return statement;
    if (IsWord(statement[0], "INSERT"))
        return WrapInsert(statement, context);
    if (IsWord(statement[0], "UPDATE"))
        return WrapUpdate(statement, context);
    return statement;
}

}  // namespace db::tsql
