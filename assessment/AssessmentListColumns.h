#pragma once
#include <QList>
#include <QStringList>

// The columns of a list of assessments entered: the tick mark (the fixed column), then the status
// procedure's fields in their order. The clinical departments' list has the line's remarks last.
namespace assessment::list {

enum Column { Mark, Key, Name, Department, ItemCode, Description, Number, Quantity, User, Date, Amount, Status, Count };
constexpr int Remarks = Count;
constexpr int ClinicalCount = Count + 1;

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

// The walk-ins' list shows every field, the line's name included.
inline QList<int> WalkInWidthsInTwips()
{
    return {1, 1000, 2500, 1000, 1000, 3000, 1600, 1000, 2500, 1000, 1000, 1000};
}

inline QStringList ClinicalHeadings()
{
    return Headings() << QStringLiteral("Remarks");
}

inline QList<int> ClinicalWidthsInTwips(bool showAmount)
{
    return {1, 1000, 2500, 1000, 1000, showAmount ? 3000 : 0, 1600, 1000, 2500, 1000, 1000, 1000, 4000};
}

}  // namespace assessment::list
