#pragma once
#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

#include "platform/db/Recordset.h"

namespace db {

// One row of a result while it is read, for a caller that makes its own values of a long list (the lines of
// a catalogue) and needs none of the rows kept: reading them into a Recordset first, and dropping it after,
// cost more than the lines themselves.
class RowView {
public:
    virtual ~RowView() = default;
    virtual int FieldIndex(QStringView name) const = 0;  // -1 when absent; any letter case
    virtual bool IsNull(int index) const = 0;
    // The value as text (NULL reads ""), as Recordset::Text gives it; good until the next row.
    virtual QStringView Text(int index) const = 0;
};

// Called while the statement stands on the row: it runs no statement on the same connection.
using RowVisitor = std::function<void(const RowView&)>;

// Hands each row of rows, from the first, to visit.
void VisitRows(const Recordset& rows, const RowVisitor& visit);

// Text read into buffers kept from row to row, one a column, so that a row's values take no allocation once
// the buffers are as long as the longest value read.
class TextBuffers {
public:
    QString& Column(int index)
    {
        if (size_t(index) >= buffers_.size())
            buffers_.resize(size_t(index) + 1);
        return buffers_[size_t(index)];
    }

private:
    std::vector<QString> buffers_;
};

}  // namespace db
