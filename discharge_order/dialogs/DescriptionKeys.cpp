#include "discharge_order/dialogs/DescriptionKeys.h"

#include <QLineEdit>

#include "components/KeyFilter.h"
#include "platform/ui/KeyFilters.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

namespace discharge_order {

namespace {

// The family's key filter made at start-up; a dialog opened without it (a test) upper-cases the same way.
KeyFilter::KeyPress& KeyPressFilter()
{
    if (const auto& made = session::App().components.KeyPressFilter)
        return *made;
    static KeyFilter::KeyPress standIn;
    return standIn;
}

}  // namespace

int AllUppersKey(int keyAscii)
{
    qint16 code = qint16(keyAscii);
    return KeyPressFilter().AllUppers(code);
}

void FreeTextKey(int& keyAscii)
{
    if (keyAscii == '\'')
        keyAscii = '`';
    keyAscii = AllUppersKey(keyAscii);
}

void UpperCaseDescriptionKeys(QLineEdit& box)
{
    modGlobals::OnKeyPress(box, [](int& keyAscii) {
        if (!session::Switches().DisableAutoUCaseHBPS())
            keyAscii = AllUppersKey(keyAscii);
    });
}

}  // namespace discharge_order
