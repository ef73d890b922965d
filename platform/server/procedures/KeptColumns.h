#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

#include "platform/db/Connection.h"

namespace server {

// The hospital's file may lack any table or column the program assumes beyond those the hospital's databases
// are documented to hold (db::AssumedNames). A procedure that stands in for the hospital's own writes the
// documented columns of its row always, and each assumed one only where the file holds it, so that on such a
// server the save that called it goes on to its own statements.
using ColumnValues = QList<std::pair<QString, QVariant>>;

// Whether the file holds the column, or the column is not one the program assumes (and so must be there).
bool KeepsColumn(db::Connection& conn, const QString& table, const QString& column);

// Whether the file holds the table, or the table is not one of the program's own (and so must be there).
bool KeepsTable(db::Connection& conn, const QString& table);

// INSERT INTO table (the kept columns) VALUES (their values, bound).
void InsertKept(db::Connection& conn, const QString& table, const ColumnValues& values);

}  // namespace server
