#pragma once
#include <QString>

#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/ServerClock.h"

namespace server {

// The print buffers and scratch tables keep the workstation of each line where the file's table has a column
// for it, so that two stations printing at once never take each other's lines; a table without it holds the
// lines of every station together, as a hospital's may, and is emptied and read whole.
class WorkstationColumn {
public:
    WorkstationColumn(db::Connection& conn, const QString& table, const QString& column = QStringLiteral("Workstation"))
        : column_(column), kept_(db::ServerHasColumn(conn, table, column))
    {
    }

    bool Kept() const { return kept_; }
    // An insert's column list and its values' marks, the workstation's first where it is kept.
    QString Columns(const QString& others) const { return kept_ ? column_ + QStringLiteral(", ") + others : others; }
    QString Marks(const QString& others) const { return kept_ ? QStringLiteral("?, ") + others : others; }
    db::Params Values(const db::Params& others) const { return kept_ ? db::Params{db::WorkstationName()} + others : others; }
    // The condition that keeps to this workstation's lines ("" where none is kept), to follow others'
    // conditions (" AND ...") or to stand alone (" WHERE ...").
    QString And() const { return kept_ ? QStringLiteral(" AND %1 = ?").arg(column_) : QString(); }
    QString Where() const { return kept_ ? QStringLiteral(" WHERE %1 = ?").arg(column_) : QString(); }
    // The values a statement ending in that condition binds: the others', then the workstation's.
    db::Params Bound(const db::Params& others = {}) const { return kept_ ? others + db::Params{db::WorkstationName()} : others; }

private:
    QString column_;
    bool kept_;
};

}  // namespace server
