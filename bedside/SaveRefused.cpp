#include "bedside/SaveRefused.h"

namespace bedside {

QString ChangedElsewhere(const QString& what)
{
    return QStringLiteral("This patient's %1 was changed at another workstation since you opened this window. Nothing was saved; "
                          "what you typed is still in the window.\n\nClose the window and open it again to see the other "
                          "workstation's change.")
        .arg(what);
}

}  // namespace bedside
