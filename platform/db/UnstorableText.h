#pragma once
#include <QString>
#include <QVariantList>

namespace db {

// Whether the text holds half of a surrogate pair (no character; pasted text can bring one).
bool IsUnstorableText(const QString& text);

// Refuses (DbError) a text value holding half of a surrogate pair, as procedure arguments are refused: it
// is no character, and the store would keep it altered (as "?"). For the values bound to a statement that
// writes, named `where` in the message; `statement` goes with the error.
void RefuseUnstorableText(const QString& where, const QVariantList& args, const QString& statement);

}  // namespace db
