#include "platform/db/Recordset.h"

#include "platform/db/Dates.h"
#include "platform/db/DbError.h"

namespace db {

Recordset::Recordset(QStringList columns, QList<QVariantList> rows)
    : columns_(std::move(columns)), rows_(std::move(rows))
{
}

QString Recordset::FieldName(int index) const
{
    return columns_.value(index);
}

int Recordset::FieldIndex(const QString& name) const
{
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const QVariantList& Recordset::CurrentRow() const
{
    if (position_ < 0 || Eof())
        throw DbError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    return rows_[position_];
}

QVariant Recordset::Value(int index) const
{
    const QVariantList& row = CurrentRow();
    if (index < 0 || index >= row.size())
        throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
    return row[index];
}

QVariant Recordset::Value(const QString& name) const
{
    const int index = FieldIndex(name);
    if (index < 0)
        throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal: ") + name);
    return Value(index);
}

bool Recordset::IsNull(const QString& name) const
{
    return Value(name).isNull();
}

QString Recordset::ToText(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return dates::ToStore(value.toDateTime());
    case QMetaType::QDate:
        return dates::ToStore(value.toDate().startOfDay());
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

QString Recordset::Text(const QString& name) const { return ToText(Value(name)); }
QString Recordset::Text(int index) const { return ToText(Value(index)); }
double Recordset::Number(const QString& name) const { return ToNumber(Value(name)); }
double Recordset::Number(int index) const { return ToNumber(Value(index)); }
QDateTime Recordset::Date(const QString& name) const { return dates::FromVariant(Value(name)); }

}  // namespace db
