#pragma once
#include <QString>

// Columns that the embedded server's lists show the same way, as the T-SQL that makes them.
namespace server {

// A person's name, "LAST, FIRST MIDDLE", from the master file row of the alias.
inline QString FullNameColumn(const QString& alias)
{
    return QStringLiteral("ISNULL(%1.LastName, '') + ', ' + ISNULL(%1.FirstName, '') + ' ' + ISNULL(%1.MiddleName, '')").arg(alias);
}

// A doctor's name, "LAST, FIRST", from the doctor row of the alias; empty without a doctor.
inline QString DoctorNameColumn(const QString& alias)
{
    return QStringLiteral("ISNULL(%1.LastName + ', ' + %1.FirstName, '')").arg(alias);
}

// A date and time as "mm/dd/yyyy hh:mm"; NULL when the column is.
inline QString DateTimeColumn(const QString& column)
{
    return QStringLiteral("CONVERT(VARCHAR(10), %1, 101) + ' ' + CONVERT(VARCHAR(5), %1, 108)").arg(column);
}

}  // namespace server
