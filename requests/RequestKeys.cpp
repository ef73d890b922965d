#include "requests/RequestKeys.h"

#include "components/codes/CodeFinder.h"
#include "components/KeyFilter.h"
#include "platform/ui/KeyFilters.h"
#include "session/core/ProgramState.h"

namespace requests {

void FilterRequestKeys(QWidget& window, const QList<const QWidget*>& upperCaseBoxes)
{
    modGlobals::KeyPreview(window, [upperCaseBoxes](QWidget& control, int& keyAscii) {
        if (keyAscii == '\'') {
            keyAscii = 0;
            return;
        }
        if (!upperCaseBoxes.contains(&control))
            return;
        qint16 key = qint16(keyAscii);
        if (auto& filter = session::App().components.KeyPressFilter)
            keyAscii = filter->AllUppers(key);
        else
            keyAscii = modGlobals::UpperCaseKey(keyAscii);
    });
}

QString DoctorDisplayName(const CodeFinder::records::Doctor& doctor)
{
    return doctor.LastName.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed();
}

}  // namespace requests
