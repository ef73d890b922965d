#include "session/core/DamagedText.h"

#include "platform/db/UnstorableText.h"

namespace session {

QString DamagedTextRefusal(const QList<TypedBox>& boxes)
{
    for (const TypedBox& box : boxes)
        if (db::IsUnstorableText(box.text))
            return QStringLiteral("A damaged character (as text pasted from elsewhere can bring) in %1 cannot be saved. Nothing was "
                                  "saved; please type it again.")
                .arg(box.name);
    return {};
}

}  // namespace session
