#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace db {

class Connection;

// The tables and columns the program reads or writes on the hospital's server beyond those its databases are
// documented to hold, as listed in platform/server/schema/assumed_names.txt. A hospital's server may lack any
// of them: the program's own guards ask the server's catalogue before they use one and step aside where it is
// missing, and a look-up that needs one says in one message which table or column the server lacks.
struct AssumedName {
    QString table;   // "STATION..tbNurseNotes"
    QString column;  // "IDNum"; empty where the whole table is assumed
};
const QList<AssumedName>& AssumedNames();

// Whether the server holds the table (or view), or the table's column: asked of its catalogue once per
// connection, so once per sign-in. Tables are written DATABASE..table.
bool ServerHasTable(Connection& conn, const QString& table);
bool ServerHasColumn(Connection& conn, const QString& table, const QString& column);
bool ServerHasColumns(Connection& conn, const QString& table, const QStringList& columns);

// The most characters the server keeps in each (table, column): a text column's declared length, counted in
// characters whether it is national or not (COL_LENGTH would give bytes, twice the characters of NVARCHAR);
// -1 for a text of no limit, NULL where the table lacks the column or the column holds no text. All asked in
// one read and afresh each time, unlike the answers above: a save holds its texts to the lengths as they stand.
QList<QVariant> ColumnLengths(Connection& conn, const QList<std::pair<QString, QString>>& columns);

// Whether the server holds each (table, column) now, all asked in one read and afresh, whatever the column's
// kind (COL_LENGTH is NULL only where there is no such column).
QList<bool> ColumnsHeldNow(Connection& conn, const QList<std::pair<QString, QString>>& columns);

// Whether the statement is one of the questions those two ask of the catalogue.
bool IsCatalogueQuestion(const QString& statement);

// The one message that says which table or column the server lacks.
QString LacksTableText(const QString& table);
QString LacksColumnText(const QString& table, const QString& column);

// For a failure that says the server does not know an assumed table, or an assumed column of a table the
// statement names, the message that says so; an empty text for any other failure.
QString AssumedNameMissing(const QString& serverText, const QString& statement);

}  // namespace db
