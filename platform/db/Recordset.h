#pragma once
#include <functional>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace db {

// The names of a result's columns, with each name's position found in constant time (any letter case).
// Built once per statement's result and shared by the recordsets that have those columns.
class FieldNames {
public:
    explicit FieldNames(QStringList names);

    const QStringList& Names() const { return names_; }
    int Count() const { return int(names_.size()); }
    int IndexOf(QStringView name) const;  // the first column of that name; -1 when absent

private:
    QStringList names_;
    std::vector<int> slots_;  // open addressing: a column's position, or -1
};

// The values of a result, row after row: the first few in the object itself (most results are a row or a
// few short ones, which then take no memory of their own), the rest in blocks of a fixed size, since one
// array of them all would be moved and mapped anew each time it grew, which costs more than the reading on
// a long list.
class RowValues {
public:
    // Room for the first values at once (a row, say); later blocks grow as they fill.
    explicit RowValues(qsizetype first = 0) : firstBlock_(std::max<qsizetype>(first - kInline, 0)) {}
    void Append(QVariant value)
    {
        if (size_ < kInline) {
            inline_.append(std::move(value));
            ++size_;
            return;
        }
        const qsizetype index = size_ - kInline;
        if ((index & kBlockMask) == 0 && size_t(index >> kBlockBits) == blocks_.size()) {
            // The first block takes what the caller foresaw; a block after it is filled whole.
            blocks_.emplace_back();
            blocks_.back().reserve(size_t(index > 0 ? kBlockSize : std::clamp<qsizetype>(firstBlock_, 1, kBlockSize)));
        }
        blocks_.back().push_back(std::move(value));
        ++size_;
    }
    const QVariant& operator[](qsizetype index) const
    {
        if (index < kInline)
            return inline_[index];
        index -= kInline;
        return blocks_[size_t(index >> kBlockBits)][size_t(index & kBlockMask)];
    }
    qsizetype Size() const { return size_; }

private:
    static constexpr qsizetype kInline = 16;
    static constexpr int kBlockBits = 11;  // 2048 values, well below the size the C library maps apart
    static constexpr qsizetype kBlockSize = qsizetype(1) << kBlockBits;
    static constexpr qsizetype kBlockMask = kBlockSize - 1;
    QVarLengthArray<QVariant, kInline> inline_;
    qsizetype firstBlock_ = 0;  // the values foreseen beyond the inline ones
    std::vector<std::vector<QVariant>> blocks_;
    qsizetype size_ = 0;
};

// The rows of one query, read whole (a client-side cursor): iterate with Eof()/MoveNext(),
// read fields by name (any letter case) or by position. NULL reads as "" or 0.
class Recordset {
public:
    Recordset() = default;
    Recordset(QStringList columns, QList<QVariantList> rows);
    // The values row after row, fields.Count() to a row.
    Recordset(std::shared_ptr<const FieldNames> fields, RowValues values);
    Recordset(std::shared_ptr<const FieldNames> fields, std::shared_ptr<const RowValues> values);

    bool Eof() const { return position_ >= rowCount_; }
    bool IsEmpty() const { return rowCount_ == 0; }
    void MoveNext() { ++position_; }
    void MoveFirst() { position_ = 0; }
    void Move(int row) { position_ = row; }
    int AbsolutePosition() const { return position_; }
    int RecordCount() const { return rowCount_; }

    int FieldCount() const { return fields_ ? fields_->Count() : 0; }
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

    const QStringList& Columns() const;
    QList<QVariantList> Rows() const;
    // The same rows with one column's value made from each row (the cursor stands on it); the values are
    // copied once, flat, without building a list per row.
    Recordset WithColumn(int column, const std::function<QVariant(const Recordset& row)>& value) const;

    static QString ToText(const QVariant& value);
    static double ToNumber(const QVariant& value);

private:
    const QVariant& At(int index) const;
    int IndexOrThrow(const QString& name) const;

    std::shared_ptr<const FieldNames> fields_;
    std::shared_ptr<const RowValues> values_;
    int rowCount_ = 0;
    int position_ = 0;
    // The names last found, by where their text lies: a list asks for the same few names row after row,
    // most often written as literals. A hit still compares the text, so another name that came to lie
    // where an earlier one did is never taken for it.
    struct FoundName {
        const QChar* text = nullptr;
        int index = -1;
    };
    mutable std::array<FoundName, 8> found_{};
    mutable unsigned nextFound_ = 0;
};

}  // namespace db
