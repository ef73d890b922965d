#include "platform/ui/OptionButtons.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace ui {

void Unchoose(QAbstractButton& option)
{
    if (!option.isChecked())
        return;
    QButtonGroup* group = option.group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = option.autoExclusive();
    if (groupExclusive)
        group->setExclusive(false);
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(autoExclusive);
    if (groupExclusive)
        group->setExclusive(true);
}

void SetChosen(QAbstractButton& option, bool chosen)
{
    if (chosen)
        option.setChecked(true);
    else
        Unchoose(option);
}

}  // namespace ui
