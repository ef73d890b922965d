#include "platform/db/ConnectionString.h"

#include <QRegularExpression>

namespace db::connection_string {

namespace {

const QLatin1String kMask("****");

bool IsPasswordKey(const QString& key)
{
    return key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0 ||
           key.compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0;
}

qsizetype SkipBlanks(const QString& text, qsizetype i)
{
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i;
}

}  // namespace

QList<Part> Parts(const QString& connectionString)
{
    const QString& s = connectionString;
    QList<Part> parts;
    qsizetype i = 0;
    while (i < s.size()) {
        const qsizetype start = i;
        qsizetype end = s.indexOf(u';', i);
        if (end < 0)
            end = s.size();
        const qsizetype equals = s.indexOf(u'=', i);
        Part part;
        if (equals < 0 || equals > end) {  // no '=': a key alone
            part.key = part.text = s.mid(start, end - start).trimmed();
        } else {
            part.key = s.mid(start, equals - start).trimmed();
            const qsizetype valueStart = SkipBlanks(s, equals + 1);
            if (valueStart < s.size() && s[valueStart] == u'{') {
                bool closed = false;
                qsizetype k = valueStart + 1;
                while (k < s.size() && !closed) {
                    if (s[k] == u'}' && k + 1 < s.size() && s[k + 1] == u'}') {
                        part.value += u'}';
                        k += 2;
                    } else if (s[k] == u'}') {
                        closed = true;
                        ++k;
                    } else {
                        part.value += s[k++];
                    }
                }
                end = SkipBlanks(s, k);
                part.malformed = !closed || (end < s.size() && s[end] != u';');
                if (part.malformed)
                    end = s.size();
            } else {
                part.value = s.mid(valueStart, end - valueStart).trimmed();
            }
            part.text = s.mid(start, end - start).trimmed();
        }
        if (!part.text.isEmpty())
            parts.append(part);
        if (part.malformed)
            break;
        i = end + 1;
    }
    return parts;
}

QString Value(const QString& connectionString, std::initializer_list<const char*> keys)
{
    for (const Part& part : Parts(connectionString))
        for (const char* wanted : keys)
            if (part.key.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0)
                return part.value;
    return {};
}

QString WithoutSecrets(const QString& connectionString)
{
    QStringList kept;
    for (const Part& part : Parts(connectionString))
        if (!part.malformed && !IsPasswordKey(part.key))
            kept.append(part.text);
    return kept.join(QLatin1Char(';'));
}

QString Scrubbed(const QString& message, const QString& connectionString)
{
    QString text = message;
    for (const Part& part : Parts(connectionString))
        if (IsPasswordKey(part.key) && !part.value.isEmpty())
            text.replace(part.value, kMask);
    static const QRegularExpression written(QStringLiteral("\\b(PWD|PASSWORD)(\\s*=\\s*)(\\{(?:[^}]|\\}\\})*\\}?|[^;\\r\\n]*)"),
                                            QRegularExpression::CaseInsensitiveOption);
    text.replace(written, QStringLiteral("\\1\\2") + kMask);
    return text;
}

}  // namespace db::connection_string
