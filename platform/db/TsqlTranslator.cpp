#include "platform/db/TsqlTranslator.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "platform/db/DbError.h"
#include "platform/db/ProcedureRegistry.h"
#include "platform/db/TsqlTokens.h"

namespace db::tsql {

namespace {

bool IsWordStart(QChar c) { return c.isLetter() || c == u'_' || c == u'@' || c == u'#'; }
bool IsHexDigit(QChar c) { return c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'#' || c == u'$'; }

Tokens Tokenize(const QString& sql)
{
    Tokens tokens;
    int params = 0;
    bool space = false;
    const int n = int(sql.size());
    int i = 0;
    auto push = [&](Token::Kind kind, QString text) {
        Token t;
        t.kind = kind;
        t.text = std::move(text);
        t.space = space;
        space = false;
        tokens.append(t);
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            space = true;
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
            space = true;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const int end = sql.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                Fail(QStringLiteral("Missing end comment mark '*/'."));
            i = end + 2;
            space = true;
        } else if (c == u'\'' || ((c == u'N' || c == u'n') && i + 1 < n && sql[i + 1] == u'\'')) {
            if (c != u'\'')
                ++i;
            QString value;
            ++i;
            for (;;) {
                if (i >= n)
                    Fail(QStringLiteral("Unclosed quotation mark after the character string '%1'.").arg(value));
                if (sql[i] == u'\'') {
                    if (i + 1 < n && sql[i + 1] == u'\'') {
                        value += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += sql[i++];
            }
            push(Token::String, value);
        } else if (c == u'[' || c == u'"') {
            const QChar close = c == u'[' ? u']' : u'"';
            const int end = sql.indexOf(close, i + 1);
            if (end < 0)
                Fail(QStringLiteral("Unclosed quoted name."));
            push(Token::Quoted, sql.mid(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == u'0' && i + 2 < n && (sql[i + 1] == u'x' || sql[i + 1] == u'X') && IsHexDigit(sql[i + 2])) {
            // A binary literal (0x4D42...) is SQLite's blob literal; an odd count of digits has a leading 0.
            int j = i + 2;
            while (j < n && IsHexDigit(sql[j]))
                ++j;
            const QString digits = sql.mid(i + 2, j - i - 2);
            push(Token::Number, QStringLiteral("X'%1%2'").arg(digits.size() % 2 ? QStringLiteral("0") : QString(), digits));
            i = j;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            int j = i;
            while (j < n && (sql[j].isDigit() || sql[j] == u'.'))
                ++j;
            if (j < n && (sql[j] == u'e' || sql[j] == u'E') && j + 1 < n &&
                (sql[j + 1].isDigit() || sql[j + 1] == u'-' || sql[j + 1] == u'+')) {
                j += 2;
                while (j < n && sql[j].isDigit())
                    ++j;
            }
            push(Token::Number, sql.mid(i, j - i));
            i = j;
        } else if (IsWordStart(c)) {
            int j = i;
            while (j < n && IsWordChar(sql[j]))
                ++j;
            push(Token::Word, sql.mid(i, j - i));
            i = j;
        } else if (c == u'?') {
            push(Token::Param, QStringLiteral("?"));
            tokens.last().param = params++;
            ++i;
        } else {
            static const char* const pairs[] = {"<=", ">=", "<>", "!=", "!<", "!>", "||", "+=", "-=", "*=", "/="};
            QString op(c);
            for (const char* pair : pairs)
                if (sql.mid(i, 2) == QLatin1String(pair))
                    op = QLatin1String(pair);
            push(Token::Op, op);
            i += int(op.size());
        }
    }
    return tokens;
}

// ---------------------------------------------------------------------------------------------
// Passes over the flat tokens of one statement.

const QSet<QString>& TableHints()
{
    static const QSet<QString> hints = {QStringLiteral("NOLOCK"),   QStringLiteral("READUNCOMMITTED"),
                                        QStringLiteral("ROWLOCK"),  QStringLiteral("UPDLOCK"),
                                        QStringLiteral("HOLDLOCK"), QStringLiteral("READPAST"),
                                        QStringLiteral("XLOCK"),    QStringLiteral("TABLOCK"),
                                        QStringLiteral("PAGLOCK")};
    return hints;
}

// "WITH (NOLOCK)", "(NOLOCK, ROWLOCK)": the embedded server has no such locks to relax.
Tokens DropTableHints(const Tokens& in)
{
    Tokens out;
    bool dropped = false;  // the word after a dropped hint stays apart from the alias before it
    for (int i = 0; i < in.size(); ++i) {
        int start = i;
        if (IsWord(in[i], "WITH") && i + 1 < in.size() && IsOp(in[i + 1], "("))
            start = i + 1;
        if (IsOp(in[start], "(") && start + 1 < in.size() && in[start + 1].kind == Token::Word &&
            TableHints().contains(in[start + 1].text.toUpper())) {
            int j = start + 1;
            bool allHints = true;
            while (j < in.size() && !IsOp(in[j], ")")) {
                if (!(IsOp(in[j], ",") || (in[j].kind == Token::Word && TableHints().contains(in[j].text.toUpper()))))
                    allHints = false;
                ++j;
            }
            if (allHints && j < in.size()) {
                i = j;
                dropped = true;
                continue;
            }
        }
        out.append(in[i]);
        if (dropped)
            out.last().space = true;
        dropped = false;
    }
    return out;
}

QString QualifiedName(const QString& database, const QString& object)
{
    return database.toUpper() + QLatin1String("..") + object;
}

void AppendSubquery(Tokens& out, const char* sql, bool space)
{
    const Tokens sub = Tokenize(QString::fromLatin1(sql));
    for (int k = 0; k < sub.size(); ++k) {
        Token s = sub[k];
        if (k == 0)
            s.space = space;
        out.append(s);
    }
}

// DB..object and DB.dbo.object become one quoted name "DB..object"; information_schema.parameters and
// sys.procedures become the server's lists of procedure parameters and procedures for the current database,
// DB.information_schema.parameters and DB.sys.procedures those of the database named, and
// DB.information_schema.columns the columns of that database's tables, with a text's length in characters.
Tokens MergeQualifiedNames(const Tokens& in)
{
    Tokens out;
    for (int i = 0; i < in.size(); ++i) {
        const Token& t = in[i];
        if (IsName(t) && i + 4 < in.size() && IsOp(in[i + 1], ".") && IsOp(in[i + 3], ".") &&
            ((IsWord(in[i + 2], "information_schema") && (IsWord(in[i + 4], "parameters") || IsWord(in[i + 4], "columns"))) ||
             (IsWord(in[i + 2], "sys") && IsWord(in[i + 4], "procedures")))) {
            // The database is a name token of the statement, never a value: it joins the subquery as a literal.
            const QString database = t.text.toUpper();
            static const QRegularExpression plainName(QStringLiteral("^[A-Z_][A-Z0-9_]*$"));
            if (!plainName.match(database).hasMatch())
                Fail(QStringLiteral("Database '%1' does not exist.").arg(t.text));
            QString sub;
            if (IsWord(in[i + 4], "columns"))
                // The file keeps each database's tables and views as "DB..table"; a text's declared length is
                // its characters, whatever the bytes the server's COL_LENGTH gives for it.
                sub = QStringLiteral("(SELECT '%1' AS TABLE_CATALOG, 'dbo' AS TABLE_SCHEMA, "
                                     "substr(m.name, %2) COLLATE TSQL AS TABLE_NAME, p.name COLLATE TSQL AS COLUMN_NAME, "
                                     "p.cid + 1 AS ORDINAL_POSITION, tsql_character_length(p.type) AS CHARACTER_MAXIMUM_LENGTH "
                                     "FROM sqlite_master m JOIN pragma_table_info(m.name) p "
                                     "WHERE m.type IN ('table', 'view') AND substr(m.name, 1, %3) = '%1..')")
                          .arg(database)
                          .arg(database.size() + 3)
                          .arg(database.size() + 2);
            else if (IsWord(in[i + 2], "information_schema"))
                sub = QStringLiteral("(SELECT * FROM \"INFORMATION_SCHEMA.PARAMETERS\" WHERE SPECIFIC_CATALOG = '%1')").arg(database);
            else
                sub = QStringLiteral("(SELECT name, type, type_desc FROM \"SYS.PROCEDURES\" WHERE DATABASE_NAME = '%1')").arg(database);
            AppendSubquery(out, sub.toLatin1().constData(), t.space);
            i += 4;
        } else if (IsName(t) && i + 3 < in.size() && IsOp(in[i + 1], ".") && IsOp(in[i + 2], ".") && IsName(in[i + 3]) &&
            !in[i + 1].space && !in[i + 2].space) {
            out.append(MakeQuoted(QualifiedName(t.text, in[i + 3].text), t.space));
            i += 3;
        } else if (IsName(t) && i + 4 < in.size() && IsOp(in[i + 1], ".") && IsWord(in[i + 2], "dbo") &&
                   IsOp(in[i + 3], ".") && IsName(in[i + 4])) {
            out.append(MakeQuoted(QualifiedName(t.text, in[i + 4].text), t.space));
            i += 4;
        } else if (IsWord(t, "information_schema") && i + 2 < in.size() && IsOp(in[i + 1], ".") &&
                   IsWord(in[i + 2], "parameters")) {
            AppendSubquery(out, "(SELECT * FROM \"INFORMATION_SCHEMA.PARAMETERS\" WHERE SPECIFIC_CATALOG = DB_NAME())",
                           t.space);
            i += 2;
        } else if (IsWord(t, "sys") && i + 2 < in.size() && IsOp(in[i + 1], ".") && IsName(in[i + 2])) {
            if (!IsWord(in[i + 2], "procedures"))
                Fail(QStringLiteral("Invalid object name 'sys.%1'.").arg(in[i + 2].text));
            AppendSubquery(out, "(SELECT name, type, type_desc FROM \"SYS.PROCEDURES\" WHERE DATABASE_NAME = DB_NAME())",
                           t.space);
            i += 2;
        } else {
            out.append(t);
        }
    }
    return out;
}

// After "USE db", a table named alone (FROM t, JOIN t, INTO t, UPDATE t, DELETE t) is db's.
Tokens QualifyBareTables(const Tokens& in, const Context& context)
{
    if (context.currentDatabase.isEmpty() || !context.tableExists)
        return in;
    static const QSet<QString> clauseEnd = {
        QStringLiteral("WHERE"), QStringLiteral("GROUP"), QStringLiteral("ORDER"), QStringLiteral("HAVING"),
        QStringLiteral("UNION"), QStringLiteral("ON"),    QStringLiteral("SET"),   QStringLiteral("VALUES"),
        QStringLiteral("SELECT"), QStringLiteral("JOIN"), QStringLiteral("INNER"), QStringLiteral("LEFT"),
        QStringLiteral("RIGHT"), QStringLiteral("OUTER"), QStringLiteral("CROSS"), QStringLiteral("FULL")};
    Tokens out = in;
    bool inFrom = false;
    int fromDepth = 0, depth = 0;
    for (int i = 0; i < out.size(); ++i) {
        Token& t = out[i];
        if (IsOp(t, "("))
            ++depth;
        else if (IsOp(t, ")"))
            --depth;
        const bool introducer = IsWord(t, "FROM") || IsWord(t, "JOIN") || IsWord(t, "INTO") ||
                                IsWord(t, "UPDATE") ||
                                (inFrom && depth == fromDepth && IsOp(t, ","));
        if (t.kind == Token::Word && clauseEnd.contains(t.text.toUpper()) && depth <= fromDepth)
            inFrom = false;
        if (IsWord(t, "FROM")) {
            inFrom = true;
            fromDepth = depth;
        }
        if (!introducer || i + 1 >= out.size())
            continue;
        Token& name = out[i + 1];
        // "dbo.t" names a schema, not a table; a '(' may follow a table (INSERT INTO t (a, b)), and a
        // function's name is no table the server knows.
        const bool followedByDot = i + 2 < out.size() && IsOp(out[i + 2], ".");
        if (name.kind == Token::Word && !followedByDot) {
            const QString qualified = QualifiedName(context.currentDatabase, name.text);
            if (context.tableExists(qualified))
                name = MakeQuoted(qualified, name.space);
        }
    }
    return out;
}

void RejectOutsideSubset(const Tokens& t)
{
    static const QSet<QString> unsupported = {QStringLiteral("DECLARE"), QStringLiteral("MERGE"),
                                              QStringLiteral("PIVOT"),   QStringLiteral("UNPIVOT"),
                                              QStringLiteral("APPLY"),   QStringLiteral("OUTPUT"),
                                              QStringLiteral("GO"),      QStringLiteral("PERCENT"),
                                              QStringLiteral("TIES"),    QStringLiteral("RAISERROR"),
                                              QStringLiteral("OPENQUERY"), QStringLiteral("CURSOR")};
    for (int i = 0; i < t.size(); ++i) {
        if (t[i].kind != Token::Word)
            continue;
        const QString upper = t[i].text.toUpper();
        if (unsupported.contains(upper))
            Fail(QStringLiteral("'%1' is outside the T-SQL that the embedded server understands.").arg(t[i].text));
        if (upper.startsWith(u'#'))
            Fail(QStringLiteral("Temporary table '%1' is outside the T-SQL that the embedded server understands.").arg(t[i].text));
        if (upper.startsWith(u'@') && upper != QLatin1String("@@IDENTITY"))
            Fail(QStringLiteral("Variable '%1' is outside the T-SQL that the embedded server understands; bind a '?' instead.").arg(t[i].text));
    }
    if (!t.isEmpty() && (IsWord(t[0], "SET") || IsWord(t[0], "PRINT") || IsWord(t[0], "WHILE")))
        Fail(QStringLiteral("'%1' is outside the T-SQL that the embedded server understands.").arg(t[0].text));
    if (!t.isEmpty() && IsWord(t[0], "SELECT")) {
        int depth = 0;
        for (const Token& tok : t) {
            if (IsOp(tok, "("))
                ++depth;
            else if (IsOp(tok, ")"))
                --depth;
            else if (depth == 0 && IsWord(tok, "INTO"))
                Fail(QStringLiteral("SELECT ... INTO is outside the T-SQL that the embedded server understands."));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The expression translator: works on "units" (a call, a bracketed group, a CASE ... END, or one
// token) so that operands of '+' and the scope of TOP are known.

struct Unit {
    int begin = 0;
    int end = 0;  // exclusive
    enum Kind { Single, Call, Group, Case } kind = Single;
};

enum class Kind { Other, Text, Date };

QString DatePartName(const Token& t)
{
    static const QHash<QString, QString> parts = {
        {QStringLiteral("YEAR"), QStringLiteral("year")},       {QStringLiteral("YY"), QStringLiteral("year")},
        {QStringLiteral("YYYY"), QStringLiteral("year")},       {QStringLiteral("QUARTER"), QStringLiteral("quarter")},
        {QStringLiteral("QQ"), QStringLiteral("quarter")},      {QStringLiteral("Q"), QStringLiteral("quarter")},
        {QStringLiteral("MONTH"), QStringLiteral("month")},     {QStringLiteral("MM"), QStringLiteral("month")},
        {QStringLiteral("M"), QStringLiteral("month")},         {QStringLiteral("DAYOFYEAR"), QStringLiteral("dayofyear")},
        {QStringLiteral("DY"), QStringLiteral("dayofyear")},    {QStringLiteral("Y"), QStringLiteral("dayofyear")},
        {QStringLiteral("DAY"), QStringLiteral("day")},         {QStringLiteral("DD"), QStringLiteral("day")},
        {QStringLiteral("D"), QStringLiteral("day")},           {QStringLiteral("WEEK"), QStringLiteral("week")},
        {QStringLiteral("WK"), QStringLiteral("week")},         {QStringLiteral("WW"), QStringLiteral("week")},
        {QStringLiteral("WEEKDAY"), QStringLiteral("weekday")}, {QStringLiteral("DW"), QStringLiteral("weekday")},
        {QStringLiteral("HOUR"), QStringLiteral("hour")},       {QStringLiteral("HH"), QStringLiteral("hour")},
        {QStringLiteral("MINUTE"), QStringLiteral("minute")},   {QStringLiteral("MI"), QStringLiteral("minute")},
        {QStringLiteral("N"), QStringLiteral("minute")},        {QStringLiteral("SECOND"), QStringLiteral("second")},
        {QStringLiteral("SS"), QStringLiteral("second")},       {QStringLiteral("S"), QStringLiteral("second")},
    };
    const QString key = t.kind == Token::String ? t.text.toUpper() : t.text.toUpper();
    auto it = parts.constFind(key);
    if ((t.kind != Token::Word && t.kind != Token::String) || it == parts.constEnd())
        Fail(QStringLiteral("'%1' is not a recognized datepart option.").arg(t.text));
    return it.value();
}

struct SqlType {
    enum Kind { Text, Date, DateOnly, Whole, Decimal } kind;
    int length = 30;
};

// Reads a type written in CONVERT or CAST: VARCHAR(10), DATETIME, INT, DECIMAL(18,2), ...
SqlType ParseType(const Tokens& t, int begin, int end)
{
    if (begin >= end || t[begin].kind != Token::Word)
        Fail(QStringLiteral("Type expected in CONVERT or CAST."));
    const QString name = t[begin].text.toUpper();
    static const QSet<QString> text = {QStringLiteral("VARCHAR"), QStringLiteral("NVARCHAR"), QStringLiteral("CHAR"),
                                       QStringLiteral("NCHAR"), QStringLiteral("TEXT"), QStringLiteral("NTEXT")};
    static const QSet<QString> whole = {QStringLiteral("INT"), QStringLiteral("INTEGER"), QStringLiteral("BIGINT"),
                                        QStringLiteral("SMALLINT"), QStringLiteral("TINYINT"), QStringLiteral("BIT")};
    static const QSet<QString> decimal = {QStringLiteral("DECIMAL"), QStringLiteral("NUMERIC"), QStringLiteral("MONEY"),
                                          QStringLiteral("SMALLMONEY"), QStringLiteral("FLOAT"), QStringLiteral("REAL")};
    SqlType type{SqlType::Text};
    if (text.contains(name)) {
        type.kind = SqlType::Text;
        if (begin + 2 < end && IsOp(t[begin + 1], "(")) {
            if (t[begin + 2].kind == Token::Number)
                type.length = t[begin + 2].text.toInt();
            else if (IsWord(t[begin + 2], "MAX"))
                type.length = 0;
        }
        if (name == QLatin1String("TEXT") || name == QLatin1String("NTEXT"))
            type.length = 0;
    } else if (name == QLatin1String("DATETIME") || name == QLatin1String("SMALLDATETIME") ||
               name == QLatin1String("DATETIME2")) {
        type.kind = SqlType::Date;
    } else if (name == QLatin1String("DATE")) {
        type.kind = SqlType::DateOnly;
    } else if (whole.contains(name)) {
        type.kind = SqlType::Whole;
    } else if (decimal.contains(name)) {
        type.kind = SqlType::Decimal;
    } else {
        Fail(QStringLiteral("Type '%1' in CONVERT or CAST is outside the T-SQL that the embedded server understands.")
                 .arg(t[begin].text));
    }
    return type;
}

const QSet<int>& KnownStyles()
{
    static const QSet<int> styles = {0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,
                                     20,  21,  22,  23,  100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
                                     111, 112, 113, 114, 120, 121, 126};
    return styles;
}

class Translator {
public:
    Translator(const Tokens& tokens, bool createTable, const Context& context)
        : t_(tokens), createTable_(createTable), context_(context)
    {
    }

    Tokens Emit(int begin, int end) { return EmitRange(begin, end, nullptr); }

private:
    // DATABASE.dbo.fn_X(...) where a value stands; after INTO, TABLE and the like the bracket holds a
    // table's columns instead.
    bool IsServerFunctionCall(int i, int end) const
    {
        if (t_[i].kind != Token::Quoted || !t_[i].text.contains(QLatin1String("..")) || i + 1 >= end ||
            !IsOp(t_[i + 1], "(") || i == 0)
            return false;
        static const QSet<QString> tableWords = {
            QStringLiteral("INTO"),       QStringLiteral("TABLE"), QStringLiteral("UPDATE"),
            QStringLiteral("FROM"),       QStringLiteral("JOIN"),  QStringLiteral("DELETE"),
            QStringLiteral("REFERENCES"), QStringLiteral("EXEC"),  QStringLiteral("EXECUTE"),
            QStringLiteral("EXISTS")};
        const Token& before = t_[i - 1];
        if (before.kind != Token::Word)
            return true;
        return !tableWords.contains(before.text.toUpper()) && !(IsWord(before, "ON") && IsWord(t_[0], "CREATE"));
    }

    QList<Unit> Units(int begin, int end) const
    {
        QList<Unit> units;
        for (int i = begin; i < end;) {
            Unit u;
            u.begin = i;
            if (IsServerFunctionCall(i, end)) {
                u.kind = Unit::Call;
                u.end = MatchClose(t_, i + 1, end) + 1;
            } else if (t_[i].kind == Token::Word && i + 1 < end && IsOp(t_[i + 1], "(") && !IsWord(t_[i], "IN") &&
                !IsWord(t_[i], "AS") && !IsWord(t_[i], "VALUES") && !IsWord(t_[i], "EXISTS") &&
                !IsWord(t_[i], "AND") && !IsWord(t_[i], "OR") && !IsWord(t_[i], "NOT") && !IsWord(t_[i], "ON") &&
                !IsWord(t_[i], "THEN") && !IsWord(t_[i], "ELSE") && !IsWord(t_[i], "WHEN") &&
                !IsWord(t_[i], "SELECT") && !IsWord(t_[i], "WHERE") && !IsWord(t_[i], "FROM") && !IsWord(t_[i], "TOP") &&
                !IsWord(t_[i], "JOIN") && !IsWord(t_[i], "INTO") && !IsWord(t_[i], "TABLE") && !IsWord(t_[i], "BY") &&
                !IsWord(t_[i], "LIKE") && !IsWord(t_[i], "IS") && !IsWord(t_[i], "UNION") && !IsWord(t_[i], "ALL")) {
                u.kind = Unit::Call;
                u.end = MatchClose(t_, i + 1, end) + 1;
            } else if (IsOp(t_[i], "(")) {
                u.kind = Unit::Group;
                u.end = MatchClose(t_, i, end) + 1;
            } else if (IsWord(t_[i], "CASE")) {
                u.kind = Unit::Case;
                u.end = MatchClose(t_, i, end) + 1;
            } else {
                u.end = i + 1;
            }
            units.append(u);
            i = u.end;
        }
        return units;
    }

    // The top-level comma-separated ranges inside a call's brackets.
    QList<std::pair<int, int>> Args(const Unit& call) const
    {
        QList<std::pair<int, int>> args;
        const int open = call.begin + 1;
        const int close = call.end - 1;
        int depth = 0, start = open + 1;
        for (int i = open + 1; i < close; ++i) {
            if (IsOp(t_[i], "(") || IsWord(t_[i], "CASE"))
                ++depth;
            else if (IsOp(t_[i], ")") || IsWord(t_[i], "END"))
                --depth;
            else if (depth == 0 && IsOp(t_[i], ",")) {
                args.append({start, i});
                start = i + 1;
            }
        }
        if (start < close || !args.isEmpty())
            args.append({start, close});
        return args;
    }

    Kind KindOfRange(int begin, int end) const
    {
        const QList<Unit> units = Units(begin, end);
        bool plusSeen = false;
        for (const Unit& u : units) {
            if (IsOp(t_[u.begin], "+"))
                plusSeen = true;
            if (KindOf(u) == Kind::Text)
                return Kind::Text;
        }
        if (!plusSeen && units.size() == 1)
            return KindOf(units[0]);
        return Kind::Other;
    }

    Kind KindOf(const Unit& u) const
    {
        const Token& first = t_[u.begin];
        switch (u.kind) {
        case Unit::Single:
            return first.kind == Token::String ? Kind::Text : Kind::Other;
        case Unit::Group:
            return KindOfRange(u.begin + 1, u.end - 1);
        case Unit::Case:
            for (int i = u.begin + 1; i + 1 < u.end; ++i)
                if ((IsWord(t_[i], "THEN") || IsWord(t_[i], "ELSE")) && t_[i + 1].kind == Token::String)
                    return Kind::Text;
            return Kind::Other;
        case Unit::Call: {
            static const QSet<QString> textCalls = {
                QStringLiteral("LTRIM"),   QStringLiteral("RTRIM"),     QStringLiteral("UPPER"),
                QStringLiteral("LOWER"),   QStringLiteral("SUBSTRING"), QStringLiteral("LEFT"),
                QStringLiteral("RIGHT"),   QStringLiteral("REPLACE"),   QStringLiteral("SPACE"),
                QStringLiteral("REPLICATE"), QStringLiteral("HOST_NAME"), QStringLiteral("DATENAME"),
                QStringLiteral("CHAR"),    QStringLiteral("CONCAT"),    QStringLiteral("STR"),
                QStringLiteral("TRIM")};
            const QString name = first.text.toUpper();
            if (textCalls.contains(name))
                return Kind::Text;
            if (name == QLatin1String("GETDATE"))
                return Kind::Date;
            const auto args = Args(u);
            if ((name == QLatin1String("CONVERT")) && !args.isEmpty()) {
                const SqlType type = ParseType(t_, args[0].first, args[0].second);
                return type.kind == SqlType::Text ? Kind::Text
                       : (type.kind == SqlType::Date || type.kind == SqlType::DateOnly) ? Kind::Date
                                                                                          : Kind::Other;
            }
            if (name == QLatin1String("CAST") && !args.isEmpty()) {
                const int as = FindAs(args[0].first, args[0].second);
                const SqlType type = ParseType(t_, as + 1, args[0].second);
                return type.kind == SqlType::Text ? Kind::Text
                       : (type.kind == SqlType::Date || type.kind == SqlType::DateOnly) ? Kind::Date
                                                                                          : Kind::Other;
            }
            if (name == QLatin1String("ISNULL") || name == QLatin1String("COALESCE")) {
                for (const auto& [b, e] : args)
                    if (KindOfRange(b, e) == Kind::Text)
                        return Kind::Text;
            }
            return Kind::Other;
        }
        }
        return Kind::Other;
    }

    int FindAs(int begin, int end) const
    {
        int depth = 0;
        for (int i = begin; i < end; ++i) {
            if (IsOp(t_[i], "("))
                ++depth;
            else if (IsOp(t_[i], ")"))
                --depth;
            else if (depth == 0 && IsWord(t_[i], "AS"))
                return i;
        }
        Fail(QStringLiteral("CAST without AS."));
    }

    static void Append(Tokens& out, const Tokens& more, bool space)
    {
        for (int i = 0; i < more.size(); ++i) {
            Token t = more[i];
            if (i == 0)
                t.space = space;
            out.append(t);
        }
    }

    Tokens Call(const QString& name, const QList<Tokens>& args, bool space)
    {
        Tokens out;
        out.append(MakeWord(name, space));
        out.append(MakeOp(QStringLiteral("(")));
        for (int i = 0; i < args.size(); ++i) {
            if (i > 0)
                out.append(MakeOp(QStringLiteral(",")));
            Append(out, args[i], i > 0);
        }
        out.append(MakeOp(QStringLiteral(")")));
        return out;
    }

    Tokens Literal(const QString& text) { return Tokens{MakeString(text)}; }
    Tokens NumberTokens(int value) { return Tokens{MakeNumber(value)}; }

    Tokens Converted(const SqlType& type, Tokens expr, int style, bool space)
    {
        switch (type.kind) {
        case SqlType::Text:
            return Call(QStringLiteral("tsql_convert"), {expr, NumberTokens(style), NumberTokens(type.length)}, space);
        case SqlType::Date:
            return Call(QStringLiteral("tsql_todate"), {expr}, space);
        case SqlType::DateOnly:
            return Call(QStringLiteral("tsql_todate"), {expr, Literal(QStringLiteral("date"))}, space);
        case SqlType::Whole:
        case SqlType::Decimal: {
            Tokens out;
            out.append(MakeWord(QStringLiteral("CAST"), space));
            out.append(MakeOp(QStringLiteral("(")));
            Append(out, expr, false);
            out.append(MakeWord(QStringLiteral("AS")));
            out.append(MakeWord(type.kind == SqlType::Whole ? QStringLiteral("INTEGER") : QStringLiteral("REAL")));
            out.append(MakeOp(QStringLiteral(")")));
            return out;
        }
        }
        return expr;
    }

    // COL_LENGTH gives the column's declared length in bytes as the server does (-1 for a text of no limit),
    // NULL when the table lacks it (or there is no such table). A table written as text is read as the server
    // reads it: 'DB..table', 'DB.dbo.table', or the current database's 'table' and 'dbo.table'.
    Tokens ColumnLength(Tokens table, const Tokens& column, bool space)
    {
        return Call(QStringLiteral("tsql_col_length"), {TableAsStored(std::move(table)), column}, space);
    }

    // OBJECT_ID tells whether the server holds a table or view: 1 when it does, NULL when it does not. The
    // name is read as COL_LENGTH reads its table's.
    Tokens ObjectId(Tokens object, bool space)
    {
        return Call(QStringLiteral("tsql_object_id"), {TableAsStored(std::move(object))}, space);
    }

    Tokens TableAsStored(Tokens table)
    {
        if (table.size() == 1 && table[0].kind == Token::String) {
            QString name = ProcedureRegistry::NormalName(table[0].text);
            if (name.startsWith(QLatin1String("DBO..")))
                name = name.mid(5);
            if (!name.contains(QLatin1String("..")) && !context_.currentDatabase.isEmpty())
                name = QualifiedName(context_.currentDatabase, name);
            table[0].text = name;
        }
        return table;
    }

    Tokens EmitCall(const Unit& u)
    {
        const Token& nameTok = t_[u.begin];
        const QString name = nameTok.text.toUpper();
        const auto args = Args(u);
        auto arg = [&](int i) { return Emit(args[i].first, args[i].second); };
        auto allArgs = [&](int from = 0) {
            QList<Tokens> list;
            for (int i = from; i < args.size(); ++i)
                list.append(arg(i));
            return list;
        };
        auto need = [&](int count) {
            if (args.size() < count)
                Fail(QStringLiteral("The %1 function requires %2 argument(s).").arg(nameTok.text).arg(count));
        };

        if (nameTok.kind == Token::Quoted) {
            if (!context_.functionExists || !context_.functionExists(nameTok.text))
                Fail(QStringLiteral("Cannot find either column \"dbo\" or the user-defined function or aggregate \"%1\", "
                                    "or the name is ambiguous.")
                         .arg(QString(nameTok.text).replace(QLatin1String(".."), QLatin1String(".dbo."))));
            Tokens call = Call(nameTok.text, allArgs(), nameTok.space);
            call[0] = MakeQuoted(nameTok.text, nameTok.space);
            return call;
        }
        if (createTable_ && IsTextTypeName(name))
            return TextColumnType(u, args);
        // The store's "DECIMAL REAL(12,4)", its own statement run again.
        if (createTable_ && name == QLatin1String("REAL"))
            return t_.mid(u.begin, u.end - u.begin);
        if (createTable_ && IsExactNumberTypeName(name)) {
            Tokens digits;
            for (qsizetype i = 0; i < args.size(); ++i) {
                if (i > 0)
                    digits.append(MakeOp(QStringLiteral(",")));
                digits.append(t_.mid(args[i].first, args[i].second - args[i].first));
            }
            return ExactNumberColumnType(name, nameTok.space, digits);
        }

        static const QHash<QString, QString> renamed = {
            {QStringLiteral("ISNULL"), QStringLiteral("ifnull")},     {QStringLiteral("LEN"), QStringLiteral("tsql_len")},
            {QStringLiteral("LEFT"), QStringLiteral("tsql_left")},    {QStringLiteral("RIGHT"), QStringLiteral("tsql_right")},
            {QStringLiteral("SUBSTRING"), QStringLiteral("substr")},  {QStringLiteral("CHARINDEX"), QStringLiteral("tsql_charindex")},
            {QStringLiteral("SCOPE_IDENTITY"), QStringLiteral("last_insert_rowid")},
            {QStringLiteral("GETDATE"), QStringLiteral("getdate")},   {QStringLiteral("HOST_NAME"), QStringLiteral("host_name")},
            {QStringLiteral("DB_NAME"), QStringLiteral("db_name")},   {QStringLiteral("STR"), QStringLiteral("tsql_str")},
        };
        if (auto it = renamed.constFind(name); it != renamed.constEnd())
            return Call(it.value(), allArgs(), nameTok.space);

        if (name == QLatin1String("DATEDIFF") || name == QLatin1String("DATEADD")) {
            need(3);
            QList<Tokens> list{Literal(DatePartName(t_[args[0].first]))};
            list.append(allArgs(1));
            return Call(QStringLiteral("tsql_") + name.toLower(), list, nameTok.space);
        }
        if (name == QLatin1String("DATEPART") || name == QLatin1String("DATENAME")) {
            need(2);
            return Call(QStringLiteral("tsql_") + name.toLower(), {Literal(DatePartName(t_[args[0].first])), arg(1)},
                        nameTok.space);
        }
        if (name == QLatin1String("COL_LENGTH")) {
            need(2);
            return ColumnLength(arg(0), arg(1), nameTok.space);
        }
        if (name == QLatin1String("OBJECT_ID")) {
            need(1);
            return ObjectId(arg(0), nameTok.space);
        }
        if (name == QLatin1String("CONVERT")) {
            need(2);
            const SqlType type = ParseType(t_, args[0].first, args[0].second);
            int style = -1;
            if (args.size() > 2) {
                const Token& styleTok = t_[args[2].first];
                if (styleTok.kind != Token::Number || !KnownStyles().contains(styleTok.text.toInt()))
                    Fail(QStringLiteral("Style %1 in CONVERT is outside the T-SQL that the embedded server understands.")
                             .arg(styleTok.text));
                style = styleTok.text.toInt();
            }
            return Converted(type, arg(1), style, nameTok.space);
        }
        if (name == QLatin1String("CAST")) {
            need(1);
            const int as = FindAs(args[0].first, args[0].second);
            const SqlType type = ParseType(t_, as + 1, args[0].second);
            return Converted(type, Emit(args[0].first, as), -1, nameTok.space);
        }
        // Any other function keeps its name: SQLite's own (UPPER, ROUND, ...) or one the embedded
        // server registers (CONCAT, YEAR, ...); an unknown one fails when SQLite prepares it.
        return Call(nameTok.text, allArgs(), nameTok.space);
    }

    static bool IsKeyword(const Token& t)
    {
        static const QSet<QString> keywords = {
            QStringLiteral("SELECT"), QStringLiteral("FROM"),  QStringLiteral("WHERE"), QStringLiteral("AND"),
            QStringLiteral("OR"),     QStringLiteral("NOT"),   QStringLiteral("AS"),    QStringLiteral("ON"),
            QStringLiteral("THEN"),   QStringLiteral("ELSE"),  QStringLiteral("WHEN"),  QStringLiteral("END"),
            QStringLiteral("CASE"),   QStringLiteral("IS"),    QStringLiteral("IN"),    QStringLiteral("LIKE"),
            QStringLiteral("BETWEEN"), QStringLiteral("SET"),  QStringLiteral("BY"),    QStringLiteral("NULL"),
            QStringLiteral("DISTINCT"), QStringLiteral("TOP"), QStringLiteral("VALUES"), QStringLiteral("UNION"),
            QStringLiteral("ALL"),    QStringLiteral("JOIN"),  QStringLiteral("EXISTS")};
        return keywords.contains(t.text.toUpper());
    }

    static bool IsTextTypeName(const QString& upper)
    {
        return upper == QLatin1String("VARCHAR") || upper == QLatin1String("NVARCHAR") ||
               upper == QLatin1String("CHAR") || upper == QLatin1String("NCHAR") ||
               upper == QLatin1String("NTEXT");
    }
    // Text columns compare as the hospital server's collation does: any letter case, trailing blanks ignored.
    static Tokens TextColumnType(bool space)
    {
        return Tokens{MakeWord(QStringLiteral("TEXT"), space), MakeWord(QStringLiteral("COLLATE")),
                      MakeWord(QStringLiteral("TSQL"))};
    }
    // "VARCHAR(20)" keeps its name and length, since a longer text written into the column is refused;
    // "VARCHAR(MAX)" has no limit and is a plain text. The store's own statement, run again, keeps its one
    // collation.
    Tokens TextColumnType(const Unit& u, const QList<std::pair<int, int>>& args) const
    {
        const bool unlimited = args.size() == 1 && args[0].second == args[0].first + 1 && IsWord(t_[args[0].first], "MAX");
        if (unlimited)
            return TextColumnType(t_[u.begin].space);
        Tokens out = t_.mid(u.begin, u.end - u.begin);
        if (!NextIsWord(u, "COLLATE"))
            AppendTextCollation(out);
        return out;
    }
    static bool IsExactNumberTypeName(const QString& upper)
    {
        return upper == QLatin1String("MONEY") || upper == QLatin1String("SMALLMONEY") ||
               upper == QLatin1String("DECIMAL") || upper == QLatin1String("NUMERIC");
    }
    // Amounts keep their fraction in arithmetic: a MONEY column holding 100 divided by 3 is 33.33..., not the
    // 33 that a whole number stored under SQLite's NUMERIC affinity would give. The type's name stays in
    // front, and a decimal's digits after it (the server's 18 and 0 when none are given), since a value
    // written into the column is converted by them: "MONEY REAL", "DECIMAL REAL(12,4)".
    static Tokens ExactNumberColumnType(const QString& upper, bool space, const Tokens& digits = {})
    {
        Tokens out{MakeWord(upper, space), MakeWord(QStringLiteral("REAL"))};
        if (upper == QLatin1String("DECIMAL") || upper == QLatin1String("NUMERIC")) {
            out.append(MakeOp(QStringLiteral("(")));
            if (digits.isEmpty()) {
                out.append(MakeNumber(18));
            } else {
                Tokens first = digits;
                first.first().space = false;
                out.append(first);
            }
            if (std::none_of(digits.cbegin(), digits.cend(), [](const Token& t) { return IsOp(t, ","); })) {
                out.append(MakeOp(QStringLiteral(",")));
                out.append(MakeNumber(0));
            }
            out.append(MakeOp(QStringLiteral(")")));
        }
        return out;
    }
    bool NextIsWord(const Unit& u, const char* word) const { return u.end < t_.size() && IsWord(t_[u.end], word); }
    // The server's REAL: a float of its own range, kept apart from an older file's "REAL" (money).
    static Tokens RealColumnType(bool space) { return Tokens{MakeWord(QStringLiteral("REAL"), space), MakeWord(QStringLiteral("FLOAT"))}; }
    static bool IsDateTypeName(const QString& upper)
    {
        return upper == QLatin1String("DATETIME") || upper == QLatin1String("SMALLDATETIME") ||
               upper == QLatin1String("DATETIME2") || upper == QLatin1String("DATE");
    }
    // Date columns compare as dates, so a date written in any form the server reads ('12/10/2026')
    // finds and orders them as the server's implicit conversion does.
    static Tokens DateColumnType(const Token& type)
    {
        return Tokens{type, MakeWord(QStringLiteral("COLLATE")), MakeWord(QStringLiteral("TSQLDATE"))};
    }

    // A text worked out by the statement (ISNULL(x, ''), LTRIM(x), a CASE of texts, a joined text) compares,
    // groups, sorts and is told apart by DISTINCT as the server's texts are, without regard to letter case:
    // SQLite would give it no collation of its own, and so compare it byte by byte.
    static void AppendTextCollation(Tokens& out)
    {
        out.append(MakeWord(QStringLiteral("COLLATE")));
        out.append(MakeWord(QStringLiteral("TSQL")));
    }

    Tokens EmitUnit(const Unit& u)
    {
        const Token& first = t_[u.begin];
        switch (u.kind) {
        case Unit::Call: {
            Tokens out = EmitCall(u);
            if (!createTable_ && KindOf(u) == Kind::Text)
                AppendTextCollation(out);
            return out;
        }
        case Unit::Group: {
            Tokens out{first};
            Append(out, Emit(u.begin + 1, u.end - 1), t_[u.begin + 1 < u.end - 1 ? u.begin + 1 : u.begin].space);
            out.append(t_[u.end - 1]);
            return out;
        }
        case Unit::Case: {
            Tokens out{first};
            Append(out, Emit(u.begin + 1, u.end - 1), true);
            out.append(t_[u.end - 1]);
            if (!createTable_ && KindOf(u) == Kind::Text)
                AppendTextCollation(out);
            return out;
        }
        case Unit::Single:
            if (IsWord(first, "@@IDENTITY"))
                return Call(QStringLiteral("last_insert_rowid"), {}, first.space);
            if (createTable_ && first.kind == Token::Word && IsTextTypeName(first.text.toUpper()) &&
                u.begin > 0 && IsName(t_[u.begin - 1]))
                return TextColumnType(first.space);
            if (createTable_ && first.kind == Token::Word && IsDateTypeName(first.text.toUpper()) &&
                u.begin > 0 && IsName(t_[u.begin - 1]))
                return DateColumnType(first);
            // A table's statement as the store keeps it ("MONEY REAL", "REAL FLOAT") is run again when a file is
            // brought up to date: a type already in the store's form stays as it is.
            if (createTable_ && first.kind == Token::Word && IsExactNumberTypeName(first.text.toUpper()) &&
                u.begin > 0 && IsName(t_[u.begin - 1]) && !NextIsWord(u, "REAL"))
                return ExactNumberColumnType(first.text.toUpper(), first.space);
            if (createTable_ && IsWord(first, "REAL") && u.begin > 0 && IsName(t_[u.begin - 1]) &&
                !IsExactNumberTypeName(t_[u.begin - 1].text.toUpper()) && !NextIsWord(u, "FLOAT"))
                return RealColumnType(first.space);
            return Tokens{first};
        }
        return {};
    }

    Tokens EmitRange(int begin, int end, void*)
    {
        const QList<Unit> units = Units(begin, end);
        const int n = int(units.size());

        // TOP n after SELECT [DISTINCT|ALL] becomes LIMIT n at the end of this query.
        int topAt = -1;
        for (int k = 0; k < n; ++k) {
            if (units[k].kind != Unit::Single || !IsWord(t_[units[k].begin], "SELECT"))
                continue;
            int m = k + 1;
            if (m < n && (IsWord(t_[units[m].begin], "DISTINCT") || IsWord(t_[units[m].begin], "ALL")))
                ++m;
            if (m + 1 < n && units[m].kind == Unit::Single && IsWord(t_[units[m].begin], "TOP")) {
                if (topAt >= 0)
                    Fail(QStringLiteral("TOP in more than one SELECT of a UNION is outside the T-SQL that the embedded server understands."));
                topAt = m;
            }
        }
        if (topAt >= 0)
            for (int k = 0; k < n; ++k)
                if (units[k].kind == Unit::Single && IsWord(t_[units[k].begin], "UNION"))
                    Fail(QStringLiteral("TOP with UNION is outside the T-SQL that the embedded server understands."));

        // Which '+' join text: any text operand makes its whole chain a concatenation.
        QList<Kind> kinds(n, Kind::Other);
        for (int k = 0; k < n; ++k)
            kinds[k] = KindOf(units[k]);
        auto isPlus = [&](int k) { return k >= 0 && k < n && units[k].kind == Unit::Single && IsOp(t_[units[k].begin], "+"); };
        auto isMinus = [&](int k) { return k >= 0 && k < n && units[k].kind == Unit::Single && IsOp(t_[units[k].begin], "-"); };
        QList<bool> concat(n, false);
        for (bool changed = true; changed;) {
            changed = false;
            for (int k = 0; k < n; ++k) {
                if (!isPlus(k) || concat[k])
                    continue;
                const bool textOperand = (k > 0 && kinds[k - 1] == Kind::Text) || (k + 1 < n && kinds[k + 1] == Kind::Text);
                const bool chained = (isPlus(k - 2) && concat[k - 2]) || (isPlus(k + 2) && concat[k + 2]);
                if (textOperand || chained) {
                    concat[k] = true;
                    changed = true;
                }
            }
        }

        // The other chains of '+' between single operands are decided at run time by tsql_add.
        QList<int> runtimeChainEnd(n, -1);  // at a chain's first operand: its last operand
        auto isOperand = [&](int k) {
            if (k < 0 || k >= n)
                return false;
            const Token& tok = t_[units[k].begin];
            return units[k].kind != Unit::Single || tok.kind == Token::Param || tok.kind == Token::Number ||
                   tok.kind == Token::Quoted || (tok.kind == Token::Word && !IsKeyword(tok));
        };
        auto isOpAt = [&](int k, std::initializer_list<const char*> ops) {
            if (k < 0 || k >= n || units[k].kind != Unit::Single)
                return false;
            for (const char* op : ops)
                if (IsOp(t_[units[k].begin], op))
                    return true;
            return false;
        };
        for (int k = 0; k < n; ++k) {
            if (!isOperand(k) || !isPlus(k + 1) || concat[k + 1] || !isOperand(k + 2) ||
                isOpAt(k - 1, {"*", "/", "%", "-", "~", ".", "+"}))
                continue;
            int last = k;
            while (isPlus(last + 1) && !concat[last + 1] && isOperand(last + 2))
                last += 2;
            if (!isOpAt(last + 1, {"*", "/", "%", ".", "+"}) && kinds[k] != Kind::Date)
                runtimeChainEnd[k] = last;
        }

        Tokens out;
        int collateAfter = -1;  // the unit after which a joined text's collation goes
        for (int k = 0; k < n; ++k) {
            if (topAt >= 0 && (k == topAt || k == topAt + 1))
                continue;
            const Unit& u = units[k];
            if (runtimeChainEnd[k] >= 0) {
                Tokens sum = EmitUnit(u);
                for (int m = k + 2; m <= runtimeChainEnd[k]; m += 2)
                    sum = Call(QStringLiteral("tsql_add"), {sum, EmitUnit(units[m])}, false);
                Append(out, sum, t_[u.begin].space);
                k = runtimeChainEnd[k];
                continue;
            }
            // GETDATE() +/- n days.
            if ((isPlus(k + 1) || isMinus(k + 1)) && kinds[k] == Kind::Date && k + 2 < n &&
                (t_[units[k + 2].begin].kind == Token::Number || t_[units[k + 2].begin].kind == Token::Param) &&
                units[k + 2].kind == Unit::Single) {
                Tokens days = EmitUnit(units[k + 2]);
                if (isMinus(k + 1))
                    days.prepend(MakeOp(QStringLiteral("-")));
                Append(out, Call(QStringLiteral("tsql_dateadd"), {Literal(QStringLiteral("day")), days, EmitUnit(u)}, false),
                       t_[u.begin].space);
                k += 2;
                continue;
            }
            if (isPlus(k) && concat[k]) {
                out.append(MakeOp(QStringLiteral("||"), true));
                continue;
            }
            Append(out, EmitUnit(u), t_[u.begin].space);
            // The last operand of a joined text (a.b counts as one) carries the collation, which SQLite then
            // takes for the whole.
            if (!createTable_ && isPlus(k - 1) && concat[k - 1] && !(isPlus(k + 1) && concat[k + 1])) {
                int last = k;
                while (last + 2 < n && isOpAt(last + 1, {"."}) && units[last + 2].kind == Unit::Single)
                    last += 2;
                collateAfter = last;
            }
            if (k == collateAfter)
                AppendTextCollation(out);
        }
        if (topAt >= 0) {
            out.append(MakeWord(QStringLiteral("LIMIT")));
            Append(out, EmitUnit(units[topAt + 1]), true);
        }
        return out;
    }

    const Tokens& t_;
    bool createTable_;
    const Context& context_;
};

QString Serialize(const Tokens& tokens, QList<int>& params, QList<int>& textLengths)
{
    QString sql;
    for (const Token& t : tokens) {
        if (t.space && !sql.isEmpty())
            sql += u' ';
        switch (t.kind) {
        case Token::String: {
            QString escaped = t.text;
            escaped.replace(QLatin1String("'"), QLatin1String("''"));
            sql += u'\'' + escaped + u'\'';
            break;
        }
        case Token::Quoted: {
            QString escaped = t.text;
            escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
            sql += u'"' + escaped + u'"';
            break;
        }
        case Token::Param:
            params.append(t.param);
            textLengths.append(t.textLength);
            sql += u'?' + QString::number(params.size());
            break;
        default:
            sql += t.text;
        }
    }
    return sql;
}

// EXEC db..proc arg, arg  (or a batch that starts with the procedure's name).
Step ExecStep(const Tokens& t, int start)
{
    if (start >= t.size() || t[start].kind != Token::Quoted)
        Fail(QStringLiteral("EXEC needs a procedure named DATABASE..name."));
    Step step;
    step.kind = Step::Exec;
    step.name = t[start].text;
    int i = start + 1;
    while (i < t.size()) {
        if (!step.args.isEmpty() || i > start + 1) {
            if (!IsOp(t[i], ","))
                Fail(QStringLiteral("Procedure arguments must be literals or '?', separated by commas."));
            ++i;
        }
        if (i >= t.size())
            Fail(QStringLiteral("Procedure argument expected."));
        ExecArg arg;
        bool negative = false;
        if (IsOp(t[i], "-")) {
            negative = true;
            ++i;
        }
        if (i >= t.size())
            Fail(QStringLiteral("Procedure argument expected."));
        const Token& a = t[i];
        if (a.kind == Token::Param)
            arg.param = a.param;
        else if (a.kind == Token::String)
            arg.literal = a.text;
        else if (a.kind == Token::Number)
            arg.literal = negative ? -a.text.toDouble() : a.text.toDouble();
        else if (IsWord(a, "NULL"))
            arg.literal = QVariant();
        else
            Fail(QStringLiteral("Procedure arguments must be literals or '?': '%1'.").arg(a.text));
        step.args.append(arg);
        ++i;
    }
    return step;
}

// BEGIN opens a block of statements; BEGIN TRAN is a statement of its own.
bool IsBlockBegin(const Tokens& t, int i)
{
    return IsWord(t[i], "BEGIN") && !(i + 1 < t.size() && (IsWord(t[i + 1], "TRAN") || IsWord(t[i + 1], "TRANSACTION")));
}

// Index of the END that closes the BEGIN or CASE at open.
int MatchEnd(const Tokens& t, int open)
{
    int depth = 0;
    for (int i = open; i < t.size(); ++i) {
        if (IsBlockBegin(t, i) || IsWord(t[i], "CASE"))
            ++depth;
        else if (IsWord(t[i], "END") && --depth == 0)
            return i;
    }
    Fail(QStringLiteral("BEGIN without END."));
}

void RefuseTransactionControlIn(const Tokens& statement)
{
    // Reserved words of the server that only transaction control uses, wherever they stand; the others
    // only where a statement begins.
    static const QSet<QString> anywhere = {QStringLiteral("COMMIT"), QStringLiteral("ROLLBACK"), QStringLiteral("TRAN"),
                                           QStringLiteral("TRANSACTION")};
    static const QSet<QString> leading = {QStringLiteral("BEGIN"),     QStringLiteral("END"),
                                          QStringLiteral("SAVE"),      QStringLiteral("SAVEPOINT"),
                                          QStringLiteral("RELEASE"),   QStringLiteral("ATTACH"),
                                          QStringLiteral("DETACH")};
    for (int i = 0; i < statement.size(); ++i) {
        if (statement[i].kind != Token::Word)
            continue;
        const QString upper = statement[i].text.toUpper();
        if (anywhere.contains(upper) || (i == 0 && leading.contains(upper)))
            Fail(QStringLiteral("'%1' is refused: transactions are begun, committed and rolled back through the "
                                "connection, never in statement text.")
                     .arg(statement[i].text));
    }
}

// The statements of a batch, split at each ';' outside brackets and BEGIN ... END blocks.
QList<Tokens> SplitStatements(const Tokens& tokens)
{
    QList<Tokens> statements;
    Tokens current;
    int depth = 0, blocks = 0;
    for (int i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (IsOp(t, "("))
            ++depth;
        else if (IsOp(t, ")"))
            --depth;
        else if (IsBlockBegin(tokens, i) || IsWord(t, "CASE"))
            ++blocks;
        else if (IsWord(t, "END") && blocks > 0)
            --blocks;
        if (depth == 0 && blocks == 0 && IsOp(t, ";")) {
            if (!current.isEmpty())
                statements.append(current);
            current.clear();
            continue;
        }
        current.append(t);
    }
    if (!current.isEmpty())
        statements.append(current);
    return statements;
}

// IF <condition> BEGIN <statements> END [<statement>]: the condition as a query that answers 1 when it
// holds and 0 otherwise, the statements of the block, and what follows the block.
struct IfBlock {
    Tokens condition;
    QList<Tokens> body;
    Tokens rest;
};

IfBlock SplitIf(const Tokens& t)
{
    int begin = -1, depth = 0;
    for (int i = 1; i < t.size() && begin < 0; ++i) {
        if (IsOp(t[i], "("))
            ++depth;
        else if (IsOp(t[i], ")"))
            --depth;
        else if (depth == 0 && IsBlockBegin(t, i))
            begin = i;
    }
    if (begin <= 1)
        Fail(QStringLiteral("IF is understood by the embedded server only as IF <condition> BEGIN ... END."));
    const int end = MatchEnd(t, begin);
    IfBlock block;
    block.condition = Tokenize(QStringLiteral("SELECT CASE WHEN"));
    block.condition.append(t.mid(1, begin - 1));
    block.condition.append(Tokenize(QStringLiteral(" THEN 1 ELSE 0 END")));
    block.body = SplitStatements(t.mid(begin + 1, end - begin - 1));
    block.rest = t.mid(end + 1);
    if (!block.rest.isEmpty() && IsWord(block.rest[0], "ELSE"))
        Fail(QStringLiteral("IF ... ELSE is outside the T-SQL that the embedded server understands."));
    return block;
}

}  // namespace

QList<Step> Translate(const QString& batch, const Context& context)
{
    try {
        QList<Step> steps;
        QString database = context.currentDatabase;
        QList<Tokens> statements = SplitStatements(Tokenize(batch));
        QList<int> openIfs;  // the steps of the IFs whose block is being translated, innermost last
        for (int next = 0; next < statements.size(); ++next) {
            Tokens raw = statements[next];
            // An IF's condition is a step of its own; an empty statement marks where its block ends.
            if (raw.isEmpty()) {
                steps[openIfs.takeLast()].bodyEnd = int(steps.size());
                continue;
            }
            const bool condition = IsWord(raw[0], "IF");
            if (condition) {
                IfBlock block = SplitIf(raw);
                QList<Tokens> following = block.body;
                following.append(Tokens());
                if (!block.rest.isEmpty())
                    following.append(block.rest);
                for (int k = 0; k < following.size(); ++k)
                    statements.insert(next + 1 + k, following[k]);
                openIfs.append(int(steps.size()));
                raw = block.condition;
            }
            if (IsWord(raw[0], "USE")) {
                // Which database the statements after it name is settled here, whether the block runs or not.
                if (!openIfs.isEmpty())
                    Fail(QStringLiteral("USE inside IF is outside the T-SQL that the embedded server understands."));
                if (raw.size() < 2 || !IsName(raw[1]))
                    Fail(QStringLiteral("USE needs one database name."));
                Step step;
                step.kind = Step::Use;
                step.name = database = raw[1].text.toUpper();
                steps.append(step);
                // The batch may go on without a ';' after the database's name.
                raw.remove(0, 2);
                if (raw.isEmpty())
                    continue;
            }
            RefuseTransactionControlIn(raw);
            Tokens tokens = MergeQualifiedNames(DropTableHints(raw));
            if (tokens.isEmpty())
                Fail(QStringLiteral("Incorrect syntax near '%1': a table hint alone is no statement.").arg(raw.last().text));
            if (IsWord(tokens[0], "EXEC") || IsWord(tokens[0], "EXECUTE")) {
                steps.append(ExecStep(tokens, 1));
                continue;
            }
            if (tokens[0].kind == Token::Quoted && tokens[0].text.contains(QLatin1String(".."))) {
                steps.append(ExecStep(tokens, 0));
                continue;
            }
            RejectOutsideSubset(tokens);
            // T-SQL lets DELETE name its table without FROM; SQLite does not.
            if (IsWord(tokens[0], "DELETE") && tokens.size() > 1 && !IsWord(tokens[1], "FROM"))
                tokens.insert(1, MakeWord(QStringLiteral("FROM")));
            Context inner = context;
            inner.currentDatabase = database;
            tokens = WrapStoredValues(QualifyBareTables(tokens, inner), inner);
            const bool createTable = (IsWord(tokens[0], "CREATE") || IsWord(tokens[0], "ALTER")) && tokens.size() > 1 &&
                                     IsWord(tokens[1], "TABLE");
            Translator translator(tokens, createTable, inner);
            Step step;
            step.kind = condition ? Step::If : Step::Sql;
            step.sql = Serialize(translator.Emit(0, int(tokens.size())), step.params, step.textLengths);
            steps.append(step);
        }
        return steps;
    } catch (const DbError& e) {
        throw DbError(e.ServerText(), batch);
    }
}

void RefuseTransactionControl(const QString& batch)
{
    try {
        for (const Tokens& statement : SplitStatements(Tokenize(batch)))
            RefuseTransactionControlIn(statement);
    } catch (const DbError& e) {
        throw DbError(e.ServerText(), batch);
    }
}

}  // namespace db::tsql
