#pragma once
#include <QList>
#include <QString>

#include "platform/db/DbError.h"
#include "platform/db/TsqlTranslator.h"

// The tokens of a T-SQL statement as the translator's passes read and rewrite them.
namespace db::tsql {

struct Token {
    enum Kind { Word, Quoted, String, Number, Param, Op } kind = Op;
    QString text;      // Word/Number/Op: as written; Quoted: the name; String: the value
    bool space = false;  // whitespace stood before it
    int param = -1;    // Param: index in the batch
    int textLength = 0;  // Param: the length of the sized text column it is written into, checked as it is bound
};
using Tokens = QList<Token>;

[[noreturn]] inline void Fail(const QString& why)
{
    throw DbError(why);
}

inline bool IsWord(const Token& t, const char* word)
{
    return t.kind == Token::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}
inline bool IsOp(const Token& t, const char* op) { return t.kind == Token::Op && t.text == QLatin1String(op); }
inline bool IsName(const Token& t) { return t.kind == Token::Word || t.kind == Token::Quoted; }

inline Token MakeWord(const QString& text, bool space = true)
{
    Token t;
    t.kind = Token::Word;
    t.text = text;
    t.space = space;
    return t;
}
inline Token MakeOp(const QString& text, bool space = false)
{
    Token t;
    t.kind = Token::Op;
    t.text = text;
    t.space = space;
    return t;
}
inline Token MakeQuoted(const QString& text, bool space)
{
    Token t;
    t.kind = Token::Quoted;
    t.text = text;
    t.space = space;
    return t;
}
inline Token MakeNumber(int value, bool space = false)
{
    Token t;
    t.kind = Token::Number;
    t.text = QString::number(value);
    t.space = space;
    return t;
}
inline Token MakeString(const QString& text)
{
    Token t;
    t.kind = Token::String;
    t.text = text;
    t.space = false;
    return t;
}

// Index of the ')' that closes the '(' at open, or of END closing CASE.
inline int MatchClose(const Tokens& t, int open, int end)
{
    int depth = 0;
    const bool isCase = IsWord(t[open], "CASE");
    for (int i = open; i < end; ++i) {
        if (isCase) {
            if (IsWord(t[i], "CASE"))
                ++depth;
            else if (IsWord(t[i], "END") && --depth == 0)
                return i;
        } else {
            if (IsOp(t[i], "("))
                ++depth;
            else if (IsOp(t[i], ")") && --depth == 0)
                return i;
        }
    }
    Fail(isCase ? QStringLiteral("CASE without END.") : QStringLiteral("Incorrect syntax: unbalanced parentheses."));
}

// INSERT and UPDATE: each value written to a column of a number or date type goes through the server's
// conversion to that type (tsql_stored), so a value the type cannot hold fails the statement as the
// hospital's server fails it. Other statements, and tables the context does not know, come back unchanged.
Tokens WrapStoredValues(const Tokens& statement, const Context& context);

}  // namespace db::tsql
