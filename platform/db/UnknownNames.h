#pragma once
#include <QString>

// A statement that names a table or a column the server does not know fails with SQL Server's words for it,
// "Invalid object name 'X'." or "Invalid column name 'X'.": the embedded server gives them in place of
// SQLite's own, so that such a failure reads alike on either back-end and the program can tell it apart.
namespace db::unknown_names {

QString InvalidObjectText(const QString& object);
QString InvalidColumnText(const QString& column);

// SQLite's text for an unknown table or column in SQL Server's words; any other text as it is.
QString InServerWords(const QString& sqliteText);

// The object or the column that a server's text says it does not know (the driver's prefixes allowed);
// empty when the text says something else.
QString UnknownObject(const QString& serverText);
QString UnknownColumn(const QString& serverText);

}  // namespace db::unknown_names
