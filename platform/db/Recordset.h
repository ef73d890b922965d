#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {

// The rows of one query, read whole (a client-side cursor): iterate with Eof()/MoveNext(),
// read fields by name (any letter case) or by position. NULL reads as "" or 0.
class Recordset {
public:
    Recordset() = default;
    Recordset(QStringList columns, QList<QVariantList> rows);

    bool Eof() const { return position_ >= rows_.size(); }
    bool IsEmpty() const { return rows_.isEmpty(); }
    void MoveNext() { ++position_; }
    void MoveFirst() { position_ = 0; }
    void Move(int row) { position_ = row; }
    int AbsolutePosition() const { return position_; }
    int RecordCount() const { return int(rows_.size()); }

    int FieldCount() const { return int(columns_.size()); }
    QString FieldName(int index) const;
    int FieldIndex(const QString& name) const;  // -1 when absent
    bool HasField(const QString& name) const { return FieldIndex(name) >= 0; }

    // The current row's raw value; a missing field or a read past the end throws DbError.
    QVariant Value(const QString& name) const;
    QVariant Value(int index) const;
    bool IsNull(const QString& name) const;

    QString Text(const QString& name) const;  // NULL -> ""
    QString Text(int index) const;
    double Number(const QString& name) const;  // NULL or non-numeric -> 0
    double Number(int index) const;
    int Int(const QString& name) const { return int(Number(name)); }
    int Int(int index) const { return int(Number(index)); }
    QDateTime Date(const QString& name) const;  // NULL or not a date -> invalid

    const QStringList& Columns() const { return columns_; }
    const QList<QVariantList>& Rows() const { return rows_; }

    static QString ToText(const QVariant& value);
    static double ToNumber(const QVariant& value);

private:
    const QVariantList& CurrentRow() const;

    QStringList columns_;
    QList<QVariantList> rows_;
    int position_ = 0;
};

}  // namespace db
