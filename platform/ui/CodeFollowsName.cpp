#include "platform/ui/CodeFollowsName.h"

#include <QLineEdit>
#include <utility>

namespace ui {

void ClearCodeWhenNameEdited(QLineEdit* name, QLineEdit* code)
{
    ClearCodeWhenNameEdited(name, [code] { code->clear(); });
}

void ClearCodeWhenNameEdited(QLineEdit* name, std::function<void()> clearCode)
{
    // textEdited, not textChanged: only what the user does to the box, never the program's own setText.
    QObject::connect(name, &QLineEdit::textEdited, name, [clear = std::move(clearCode)](const QString&) { clear(); });
}

}  // namespace ui
