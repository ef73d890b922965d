#pragma once
#include <QHash>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

// The tables and columns of the hospital's databases that the program's own statements name: read from its
// sources (every C++ file outside the embedded server, the tests, the benchmarks and the tools) and from its
// report templates, against the tables the embedded server's schema declares.
//
// A statement is a run of string literals that the code joins into one text. A column the run names is
// taken as the column of the table it is qualified with (an alias of a table the run names), or of every
// table the run names that has a column of that name. Literals that name no table (a column list, a field
// read from a row, a statement whose table is put in by %1), and runs that read a whole row ("SELECT *"),
// are taken with every table that their file names: a statement built in pieces is seen whole that way.
namespace program_names {

// "DATABASE..table" -> its columns, as the schema declares them.
using Schema = QMap<QString, QStringList>;
Schema ReadSchema(const QString& sourceRoot);

struct Use {
    // "DATABASE..table" and "DATABASE..table.Column", in the schema's spelling, each with the places
    // ("folder/file.cpp:line", "Reports/X.RPT") that name it.
    QMap<QString, QStringList> places;
};
Use ReadUses(const QString& sourceRoot, const Schema& schema);

// What the statements the program sent name (StatementsSeen.h): each read as one statement, its place the one
// that sent it; a question to the catalogue names the table or column it asks of.
Use ReadSent(const QList<QPair<QString, QString>>& placesAndStatements, const Schema& schema);

// A list of names: one a line, "DATABASE..table" or "DATABASE..table.Column"; '#' starts a comment.
QStringList ReadNameList(const QString& path);

}  // namespace program_names
