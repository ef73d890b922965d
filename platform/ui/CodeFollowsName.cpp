#include "platform/ui/CodeFollowsName.h"

#include <QLineEdit>
#include <QPointer>

namespace ui {

void ClearCodeWhenNameEdited(QLineEdit* name, QLineEdit* code)
{
    QPointer<QLineEdit> held(code);
    ClearCodeWhenNameEdited(name, [held] {
        if (held)
            held->clear();
    });
}

void ClearCodeWhenNameEdited(QLineEdit* name, std::function<void()> clearCode)
{
    QObject::connect(name, &QLineEdit::textEdited, name, [clearCode = std::move(clearCode)] { clearCode(); });
}

}  // namespace ui
