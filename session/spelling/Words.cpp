#include "session/spelling/Words.h"

#include <QRegularExpression>

namespace spelling {

QList<Word> WordsOf(const QString& text)
{
    static const QRegularExpression run(QStringLiteral("[\\p{L}\\p{N}]+(?:['\\x{2019}][\\p{L}\\p{N}]+)*"));
    QList<Word> words;
    for (auto it = run.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString found = match.captured();
        if (std::any_of(found.begin(), found.end(), [](QChar c) { return c.isDigit(); }))
            continue;
        words.append({int(match.capturedStart()), int(match.capturedLength()), found});
    }
    return words;
}

Word WordAt(const QString& text, int position)
{
    for (const Word& word : WordsOf(text))
        if (position >= word.start && position <= word.start + word.length)
            return word;
    return {};
}

}  // namespace spelling
