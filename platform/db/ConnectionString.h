#pragma once
#include <QList>
#include <QString>
#include <initializer_list>

// ODBC connection strings: key=value parts separated by ';'. A value that starts with '{' runs to the
// matching '}' and may hold ';' ("PWD={a;b}"), as ODBC reads it; "}}" inside braces is one '}'. A '{'
// anywhere else in a value is an ordinary character.
namespace db::connection_string {

struct Part {
    QString key;             // as written, trimmed
    QString value;           // without its braces, "}}" read as '}'
    QString text;            // the part as written, trimmed
    bool malformed = false;  // a brace never closed, or text after the closing brace
};

// The parts in order. A malformed part is the last one given: what follows it cannot be told apart.
QList<Part> Parts(const QString& connectionString);
// The value of the first of the keys the string names (any letter case), without its braces.
QString Value(const QString& connectionString, std::initializer_list<const char*> keys);
// The string without its password, for messages and the status bar; from a malformed part on, nothing shows.
QString WithoutSecrets(const QString& connectionString);
// A driver's message with the string's password, and any "PWD=..." or "Password=..." text, masked.
QString Scrubbed(const QString& message, const QString& connectionString);

}  // namespace db::connection_string
