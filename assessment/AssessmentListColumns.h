#pragma once
#include <QList>
#include <QStringList>

// The columns of a list of assessments entered: the tick mark, then the status procedure's fields in
// their order.
namespace assessment::list {

enum Column { Mark, Key, Name, Department, ItemCode, Description, Number, Quantity, User, Date, Amount, Status, Count };

inline QStringList Headings()
{
    return {QStringLiteral(" "),       QStringLiteral("Line #"),      QStringLiteral("Patient"), QStringLiteral("Dept."),
            QStringLiteral("Item #"),  QStringLiteral("Description"), QStringLiteral("Assessment #"), QStringLiteral("Qty"),
            QStringLiteral("Assessed By"), QStringLiteral("Date"),    QStringLiteral("Amount"),  QStringLiteral("Status")};
}

// Widths in twips; the tick column shows only in bulk mode, the line's name only with amounts shown.
inline QList<int> WidthsInTwips(bool bulk, bool showAmount)
{
    return {bulk ? 300 : 0, 1000, 2500, 1000, 1000, showAmount ? 3000 : 0, 1600, 1000, 2500, 1000, 1000, 1000};
}

}  // namespace assessment::list
