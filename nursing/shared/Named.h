#pragma once
#include <QString>

namespace nursing {

// The control with its system name, by which tests and the wiring find it.
template <class Control>
Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

}  // namespace nursing
