#pragma once
#include <QCheckBox>

// What a check box is worth in the hospital's tables: 1 ticked, 0 otherwise. Qt's own state would send
// 2 for a tick, which the server's flags and every reader of them take for something else.
namespace ui {

inline int CheckBoxValue(const QCheckBox& box)
{
    return box.checkState() == Qt::Checked ? 1 : 0;
}

}  // namespace ui
