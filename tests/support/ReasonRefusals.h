#pragma once
#include <QLocale>
#include <QString>

// What a window says of a reason typed with a signature that the server cannot keep, before anything is
// written: the reason holds a damaged character (half of a pasted emoji), or is longer than the room its
// column leaves.
namespace reason_refusals {

inline QString Damaged()
{
    return QStringLiteral("A damaged character (as text pasted from elsewhere can bring) in the reason cannot be saved. Nothing was saved; "
                          "please type it again.");
}

inline QString TooLong(int room)
{
    return QStringLiteral("Reason: at most %1 characters.").arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(room));
}

}  // namespace reason_refusals
