#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// A user's rights as the rights window lists and saves them: each listed right is its description, 120
// blanks and its code, and the code is the entry's last two characters; the saved text is a bar before
// every selected code, in list order ("|2|13|14").
namespace menu_reports::admin {

QString RightEntryText(const QString& description, const QString& itemId);
QString RightEntryCode(const QString& entryText);

// The entries the stored text selects: for every code after the first bar, the first entry carrying it;
// codes no entry carries are skipped. A text shorter than two characters selects nothing.
QList<int> SelectedEntries(const QStringList& entryCodes, const QString& rightsText);

// The text to store for the entries selected, in list order.
QString RightsTextOf(const QStringList& entryCodes, const QList<bool>& selected);

}  // namespace menu_reports::admin
