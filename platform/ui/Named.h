#pragma once
#include <QString>

namespace ui {

// The control with its system name, by which the tests, the wiring and the focus order find it.
template <class Control>
Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

}  // namespace ui
