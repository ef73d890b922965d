#pragma once
#include <QString>
#include <QStringList>
#include <initializer_list>

// ODBC connection strings: key=value parts separated by ';'. A value in braces may hold ';'
// ("PWD={a;b}"), as ODBC reads it; "}}" inside braces is one '}'.
namespace db::connection_string {

QStringList Parts(const QString& connectionString);
// The value of the first of the keys the string names (any letter case), without its braces.
QString Value(const QString& connectionString, std::initializer_list<const char*> keys);
// The string without its password, for messages and the status bar.
QString WithoutSecrets(const QString& connectionString);

}  // namespace db::connection_string
