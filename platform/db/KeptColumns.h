#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>

#include "platform/db/Connection.h"

namespace db {

// The hospital's file may lack any table or column the program assumes beyond those the hospital's databases
// are documented to hold (db::AssumedNames). The embedded procedures and components that stand in for the
// hospital's own write the documented columns of their rows always, and each assumed one only where the file
// holds it, so that on such a server the save that called them goes on to its own statements.
// What a file keeps is asked once per connection and name; the statements these helpers write over a row's
// kept columns are made once per connection for the same table and columns (in the same order), and run
// again with the next row's values, so that a save's line pays nothing for the question.
using ColumnValues = QList<std::pair<QString, QVariant>>;

// Whether the file holds the column, or the column is not one the program assumes (and so must be there).
bool KeepsColumn(Connection& conn, const QString& table, const QString& column);

// Whether the file holds the table, or the table is not one of the program's own (and so must be there).
bool KeepsTable(Connection& conn, const QString& table);

// The columns among the given ones that the file keeps, in their order.
QStringList KeptOf(Connection& conn, const QString& table, const QStringList& columns);

// The column, qualified when a qualifier ("A") is given, where the file keeps it; else the expression that
// stands in for it in a read ("NULL", "''", "0").
QString KeptOr(Connection& conn, const QString& table, const QString& column, const QString& otherwise,
               const QString& qualifier = QString());

// The values among them whose columns the file keeps, in their order.
ColumnValues KeptValues(Connection& conn, const QString& table, const ColumnValues& values);

// The kept ones of those columns as assignments, "A = ?, B = ?", with their values.
struct KeptAssignments {
    QString sets;
    Params binds;
};
KeptAssignments KeepAssignments(Connection& conn, const QString& table, const ColumnValues& values);

// A column with the expression that gives its value ("?", "GETDATE()", "F.Amount", a sub-select) and the
// values that expression binds, in order.
struct ColumnExpression {
    QString column;
    QString expression;
    Params binds;
};

// The kept ones of those columns: their names and expressions joined by ", ", and the values they bind.
struct KeptExpressions {
    QString columns;
    QString expressions;
    Params binds;
};
KeptExpressions KeepExpressions(Connection& conn, const QString& table, const QList<ColumnExpression>& values);

// INSERT INTO table (the kept columns) VALUES (their values, bound).
void InsertKept(Connection& conn, const QString& table, const ColumnValues& values);

// UPDATE table SET (each kept column = its value, bound) WHERE the condition, its values bound after them;
// nothing when the file keeps none of the columns. The condition must name only kept columns. Answers the
// rows changed.
int UpdateKept(Connection& conn, const QString& table, const ColumnValues& values, const QString& where,
                const Params& whereValues = {});

// A statement of the caller's own over the kept ones of the columns (an upsert, say): made by make from their
// names, in their order, once per connection for the same table, columns and form (a text that tells apart
// the statements a caller makes of the same columns), with the kept ones' values to bind.
struct StatementOverKept {
    QString sql;
    Params binds;
};
StatementOverKept OverKept(Connection& conn, const QString& table, const ColumnValues& values, const QString& form,
                           const std::function<QString(const QStringList& kept)>& make);

}  // namespace db
