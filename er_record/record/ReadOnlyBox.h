#pragma once
#include <QLineEdit>

namespace er_record {

// A box that shows a stored value and takes no typing, named as the window names it.
inline QLineEdit* ReadOnlyBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    return box;
}

}  // namespace er_record
