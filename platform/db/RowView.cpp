#include "platform/db/RowView.h"

namespace db {

namespace {

class RecordsetRow final : public RowView {
public:
    explicit RecordsetRow(const Recordset& rows) : rows_(rows) {}

    int FieldIndex(QStringView name) const override { return rows_.FieldIndex(name.toString()); }
    bool IsNull(int index) const override { return rows_.Value(index).isNull(); }
    QStringView Text(int index) const override
    {
        QString& text = texts_.Column(index);
        text = rows_.Text(index);
        return text;
    }

private:
    const Recordset& rows_;
    mutable TextBuffers texts_;
};

}  // namespace

void VisitRows(const Recordset& rows, const RowVisitor& visit)
{
    Recordset cursor = rows;
    const RecordsetRow row(cursor);
    for (cursor.MoveFirst(); !cursor.Eof(); cursor.MoveNext())
        visit(row);
}

}  // namespace db
