#pragma once
#include <QList>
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

// A reason typed with a signature, and what the window says of it.
struct Case {
    const char* what;
    QString reason;
    QString said;
};

// A reason with a damaged character, and one a character longer than the room its column leaves.
inline QList<Case> Cases(int room)
{
    return {{"a damaged character", QStringLiteral("WRONG PATIENT ") + QChar(0xD83D), Damaged()},
            {"one character more than its column leaves", QString(room + 1, u'W'), TooLong(room)}};
}

}  // namespace reason_refusals
