#pragma once
#include <QList>
#include <QString>

// The words of a text as the spelling help sees them: runs of letters with inner apostrophes; a run that
// holds a digit (a dose, "500MG") is no word to check.
namespace spelling {

struct Word {
    int start = 0;
    int length = 0;
    QString text;
};

QList<Word> WordsOf(const QString& text);
// The word at or just before the position; an empty word when there is none.
Word WordAt(const QString& text, int position);

}  // namespace spelling
