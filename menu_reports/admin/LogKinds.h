#pragma once
#include <QString>
#include <QStringList>

namespace menu_reports::admin {

// The kinds of work the user logs search by, in the order the list shows them.
QStringList LogKindNames();
// The code the server knows a kind by ("Send Request" "D", "Cancel Request" "C"); the text is compared
// upper-cased; empty for a text that names no kind.
QString LogKindCode(const QString& kindName);

}  // namespace menu_reports::admin
