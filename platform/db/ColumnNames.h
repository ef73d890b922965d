#pragma once
#include <QLatin1String>
#include <QString>

namespace db {

// The name of a result column as the embedded server read it. SQLite names a column without an alias by
// its expression's text, and the collation the translator gives a worked-out text (so that it groups and
// compares as the hospital's server does) is no part of what the statement asked for: it is left out.
inline QString ColumnNameShown(QString name)
{
    static const QLatin1String collation(" COLLATE TSQL");
    if (name.endsWith(collation, Qt::CaseInsensitive))
        name.chop(collation.size());
    return name;
}

}  // namespace db
