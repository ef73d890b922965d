#include "platform/ui/RichText.h"

#include <QTextEdit>

namespace ui {

namespace {

// Destinations whose text is not part of the document.
bool IgnoredDestination(const QString& word)
{
    static const char* const ignored[] = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer", "generator", "listtable",
                                          "listoverridetable", "rsidtbl", "xmlnstbl", "themedata", "datastore", "latentstyles"};
    for (const char* name : ignored)
        if (word == QLatin1String(name))
            return true;
    return false;
}

}  // namespace

QString RtfToPlainText(const QString& rtf)
{
    if (!rtf.trimmed().startsWith(QLatin1String("{\\rtf")))
        return rtf;
    QString text;
    // Per group depth: whether its text is skipped.
    QList<bool> skipping{false};
    const qsizetype n = rtf.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = rtf[i];
        const bool skip = skipping.last();
        if (c == u'{') {
            skipping.append(skip);
        } else if (c == u'}') {
            if (skipping.size() > 1)
                skipping.removeLast();
        } else if (c == u'\\' && i + 1 < n) {
            const QChar next = rtf[i + 1];
            if (next == u'\\' || next == u'{' || next == u'}') {
                if (!skip)
                    text.append(next);
                ++i;
            } else if (next == u'\'' && i + 3 < n) {
                bool ok = false;
                const int code = rtf.mid(i + 2, 2).toInt(&ok, 16);
                if (ok && !skip)
                    text.append(QChar(QLatin1Char(char(code))));
                i += 3;
            } else if (next == u'*') {
                skipping.last() = true;
                ++i;
            } else if (next.isLetter()) {
                qsizetype j = i + 1;
                while (j < n && rtf[j].isLetter())
                    ++j;
                const QString word = rtf.mid(i + 1, j - i - 1);
                qsizetype k = j;
                if (k < n && (rtf[k] == u'-' || rtf[k].isDigit())) {
                    ++k;
                    while (k < n && rtf[k].isDigit())
                        ++k;
                }
                if (k < n && rtf[k] == u' ')
                    ++k;  // the blank that ends a control word is part of it
                if (IgnoredDestination(word))
                    skipping.last() = true;
                else if (!skip && (word == QLatin1String("par") || word == QLatin1String("line")))
                    text.append(u'\n');
                else if (!skip && word == QLatin1String("tab"))
                    text.append(u'\t');
                i = k - 1;
            } else {
                ++i;  // a control symbol such as \~ or \-
            }
        } else if (c == u'\r' || c == u'\n') {
            continue;
        } else if (!skip) {
            text.append(c);
        }
    }
    while (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

void SetTextRTF(QTextEdit& box, const QString& rtf)
{
    box.setPlainText(RtfToPlainText(rtf));
}

}  // namespace ui
