#pragma once
#include <QCryptographicHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include "platform/db/Connection.h"

// What every table of the embedded hospital holds, by table: its row count and a digest of its values, so that
// a changed value shows as well as an added or a removed row. Two readings compare equal when nothing was
// written in between.
inline QMap<QString, QString> HospitalContents(db::Connection& conn)
{
    QStringList tables;
    for (db::Recordset rs = conn.Open(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
         !rs.Eof(); rs.MoveNext())
        tables << rs.Text(0);
    QMap<QString, QString> contents;
    for (const QString& table : std::as_const(tables)) {
        QCryptographicHash digest(QCryptographicHash::Sha1);
        int rows = 0;
        for (db::Recordset rs = conn.Open(QStringLiteral("SELECT * FROM \"%1\"").arg(table)); !rs.Eof(); rs.MoveNext(), ++rows)
            for (int k = 0; k < rs.FieldCount(); ++k)
                digest.addData((rs.Value(k).toString() + QChar(0x1f)).toUtf8());
        contents.insert(table, QString::number(rows) + u' ' + QString::fromLatin1(digest.result().toHex()));
    }
    return contents;
}

// The tables whose contents differ between two readings, for a failure's message.
inline QStringList ChangedTables(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value())
            changed << it.key();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()))
            changed << it.key();
    return changed;
}
