#pragma once
#include <QCheckBox>

// What a check box is worth in the hospital's tables: 0 clear, 1 ticked, 2 greyed (a three-state box the
// program set to "no change"). Qt's own state would send 2 for a tick, which the server's flags and every
// reader of them take for something else.
namespace ui {

inline int CheckBoxValue(const QCheckBox& box)
{
    switch (box.checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

}  // namespace ui
