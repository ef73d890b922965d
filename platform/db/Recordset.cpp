#include "platform/db/Recordset.h"

#include "platform/db/Dates.h"
#include "platform/db/DbError.h"

namespace db {

namespace {

// A hash that ignores letter case, as the names are matched.
quint32 FoldedHash(QStringView name)
{
    quint32 hash = 2166136261u;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const char16_t folded = u < 0x80 ? (u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u) : c.toCaseFolded().unicode();
        hash = (hash ^ folded) * 16777619u;
    }
    return hash;
}

}  // namespace

FieldNames::FieldNames(QStringList names) : names_(std::move(names))
{
    size_t size = 4;
    while (size < 2 * size_t(names_.size()))
        size *= 2;
    slots_.assign(size, -1);
    const size_t mask = size - 1;
    for (int i = 0; i < names_.size(); ++i) {
        if (IndexOf(names_[i]) >= 0)
            continue;  // a repeated name answers its first column
        size_t slot = FoldedHash(names_[i]) & mask;
        while (slots_[slot] >= 0)
            slot = (slot + 1) & mask;
        slots_[slot] = i;
    }
}

int FieldNames::IndexOf(QStringView name) const
{
    const size_t mask = slots_.size() - 1;
    for (size_t slot = FoldedHash(name) & mask; slots_[slot] >= 0; slot = (slot + 1) & mask)
        // Callers mostly write a name as the statement does: the exact comparison settles those at once.
        if (name == names_[slots_[slot]] || name.compare(names_[slots_[slot]], Qt::CaseInsensitive) == 0)
            return slots_[slot];
    return -1;
}

Recordset::Recordset(QStringList columns, QList<QVariantList> rows)
    : fields_(std::make_shared<const FieldNames>(std::move(columns))), rowCount_(int(rows.size()))
{
    const int width = fields_->Count();
    RowValues values(qsizetype(rowCount_) * width);
    for (const QVariantList& row : rows)
        for (int i = 0; i < width; ++i)
            values.Append(row.value(i));
    values_ = std::make_shared<const RowValues>(std::move(values));
}

Recordset::Recordset(std::shared_ptr<const FieldNames> fields, RowValues values)
    : Recordset(std::move(fields), std::make_shared<const RowValues>(std::move(values)))
{
}

Recordset::Recordset(std::shared_ptr<const FieldNames> fields, std::shared_ptr<const RowValues> values)
    : fields_(std::move(fields)), values_(std::move(values))
{
    rowCount_ = fields_ && fields_->Count() > 0 ? int(values_->Size() / fields_->Count()) : 0;
}

QString Recordset::FieldName(int index) const
{
    return Columns().value(index);
}

int Recordset::FieldIndex(const QString& name) const
{
    if (!fields_)
        return -1;
    for (const FoundName& found : found_)
        if (found.text == name.constData() && name == fields_->Names()[found.index])
            return found.index;
    const int index = fields_->IndexOf(name);
    if (index >= 0)
        found_[nextFound_++ % found_.size()] = {name.constData(), index};
    return index;
}

const QStringList& Recordset::Columns() const
{
    static const QStringList none;
    return fields_ ? fields_->Names() : none;
}

QList<QVariantList> Recordset::Rows() const
{
    QList<QVariantList> rows;
    const int width = FieldCount();
    for (int r = 0; r < rowCount_; ++r) {
        QVariantList row;
        for (int i = 0; i < width; ++i)
            row.append((*values_)[qsizetype(r) * width + i]);
        rows.append(row);
    }
    return rows;
}

Recordset Recordset::WithColumn(int column, const std::function<QVariant(const Recordset& row)>& value) const
{
    const int width = FieldCount();
    RowValues values(qsizetype(rowCount_) * width);
    Recordset cursor = *this;
    for (cursor.MoveFirst(); !cursor.Eof(); cursor.MoveNext()) {
        const qsizetype first = qsizetype(cursor.position_) * width;
        for (int i = 0; i < width; ++i)
            values.Append(i == column ? value(cursor) : (*values_)[first + i]);
    }
    return Recordset(fields_, std::move(values));
}

const QVariant& Recordset::At(int index) const
{
    if (position_ < 0 || Eof())
        throw DbError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    if (index < 0 || index >= FieldCount())
        throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
    return (*values_)[qsizetype(position_) * FieldCount() + index];
}

int Recordset::IndexOrThrow(const QString& name) const
{
    const int index = FieldIndex(name);
    if (index < 0)
        throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal: ") + name);
    return index;
}

QVariant Recordset::Value(int index) const { return At(index); }
QVariant Recordset::Value(const QString& name) const { return At(IndexOrThrow(name)); }

bool Recordset::IsNull(const QString& name) const
{
    return Value(name).isNull();
}

QString Recordset::ToText(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QDateTime:
        return dates::ToStore(value.toDateTime());
    case QMetaType::QDate:
        return dates::ToStore(value.toDate());
    case QMetaType::Double: {
        const double number = value.toDouble();
        return QString::number(number, 'g', 15);
    }
    default:
        return value.toString();
    }
}

double Recordset::ToNumber(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return 0;
    bool ok = false;
    const double number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                                 : value.toDouble(&ok);
    return ok ? number : 0;
}

QString Recordset::Text(const QString& name) const { return ToText(At(IndexOrThrow(name))); }
QString Recordset::Text(int index) const { return ToText(At(index)); }
double Recordset::Number(const QString& name) const { return ToNumber(At(IndexOrThrow(name))); }
double Recordset::Number(int index) const { return ToNumber(At(index)); }
QDateTime Recordset::Date(const QString& name) const { return dates::FromVariant(At(IndexOrThrow(name))); }

}  // namespace db
