#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <utility>

namespace db {
class Connection;
}

// A record two workstations edit, compared under lock. A window loads a record (an ER record, a discharge
// sheet and its medicines, a vital-signs reading), the user works on it for minutes or hours, and its save
// writes back every column it loaded: a save of the same record at another workstation meanwhile would be
// undone without anybody seeing it. So a window keeps what it loaded of each column its save rewrites, and the
// save, inside its own transaction and before its first write, reads those columns again under the rows'
// update lock and goes on only while they are as loaded. A save that adds to a list (a medicine) learns which
// rows another workstation added meanwhile and keeps them.
namespace modGlobals {

// The rows of one table that a record holds: the table, the condition that picks them (its values bound), the
// columns the save rewrites there, and the rows as the window loaded them.
struct LoadedRows {
    QString table;        // "STATION..tbNurseDischargeInstructions"
    QString where;        // "IDNum = ?"
    QVariantList key;     // the condition's values
    // The columns the save rewrites. Empty: the whole row, but for `leftOut`. A column the server does not keep
    // (an assumed one it lacks) holds nothing the window loaded and is not read.
    QStringList columns;
    QStringList leftOut;  // with the whole row: columns no save of the record writes (a number each save renews)
    // As loaded: each row by its columns' names in capitals. A row whose compared columns are all empty counts
    // as no row, as it showed nothing a missing row would not.
    QList<QVariantMap> rows;
    bool compared = true;  // false: the loading could not read the table, so the save has nothing to compare
    // The rows by their count alone: a log every save adds to and none rewrites, where one row more is what
    // tells another save came between (and reading the whole log would grow with it).
    bool counted = false;

    // The record's rows as a window shows them, when it shows them from a list read earlier rather than from
    // ReadLoadedRecord: one row of those columns and values (all empty: no row).
    static LoadedRows Shown(const QString& table, const QString& where, const QVariantList& key, const QVariantMap& values);
};

struct LoadedRecord {
    QList<LoadedRows> parts;
};

// The statement that reads a part's rows now, under the rows' update lock (held to the end of the caller's
// transaction), as sent to the hospital's server.
QString LockedRead(db::Connection& conn, const LoadedRows& part);

// The part's rows as stored now, read under the update lock.
QList<QVariantMap> StoredRows(db::Connection& conn, const LoadedRows& part);

// Rows the save writes itself, as a read of the part would give them back: each column of the part the server
// keeps, by its name in capitals, with the value bound for it. So a save answers what it stored without reading
// back the rows it has just written.
class WrittenRows {
public:
    WrittenRows(db::Connection& conn, const LoadedRows& part);
    // The values by the part's columns, in their order.
    QVariantMap Row(const QVariantList& values) const;

private:
    QList<std::pair<int, QString>> kept_;  // each kept column's place among the part's columns, and its name in capitals
};

// What the window loads, read before the window reads what it shows, so that no change slips in between: each
// part's rows. A part whose table cannot be read is marked not compared, as the window leaves out what it
// shows of it.
LoadedRecord ReadLoadedRecord(db::Connection& conn, QList<LoadedRows> parts);

// Inside the save's transaction, before its first write: whether every part the loading read holds the same
// rows now, in every column loaded (the order of a part's rows does not count). A part that cannot be read now
// fails the save (DbError), as its write would.
bool StillAsLoaded(db::Connection& conn, const LoadedRecord& loaded);

// A list the save rewrites whole, against what is stored now: the rows another workstation added since the
// loading (to be written back beside the window's own), and whether a row the window loaded is gone or changed
// (the save must then be refused: it would write back what the other workstation took out).
struct ListNow {
    QList<QVariantMap> added;
    bool lost = false;
};
ListNow CompareList(db::Connection& conn, const LoadedRows& loaded);

// Whether two values of a column are the same for the user: NULL and an empty text are both nothing, blanks
// around a text do not count, and a date matches the same moment in any form the server or a window writes it.
bool SameStoredValue(const QVariant& loaded, const QVariant& now);

}  // namespace modGlobals
