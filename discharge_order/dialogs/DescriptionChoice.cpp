#include "discharge_order/dialogs/DescriptionChoice.h"

namespace discharge_order {

DescriptionChoice ChooseDescriptions(const QStringList& subDescriptions, const QString& text, int mode)
{
    if (!subDescriptions.isEmpty())
        return {true, subDescriptions};
    const QStringList parts = text.split(u';');
    const bool separated = parts.size() > 1;
    if (!separated && mode == kDecideOnly)
        return {};
    DescriptionChoice choice;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            choice.Descriptions << part.trimmed();
    choice.Offer = separated && choice.Descriptions.size() >= 2;
    return choice;
}

}  // namespace discharge_order
