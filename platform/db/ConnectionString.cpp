#include "platform/db/ConnectionString.h"

namespace db::connection_string {

QStringList Parts(const QString& connectionString)
{
    QStringList parts;
    QString current;
    bool braced = false;
    for (qsizetype i = 0; i < connectionString.size(); ++i) {
        const QChar c = connectionString[i];
        if (braced) {
            current += c;
            if (c == u'}') {
                if (i + 1 < connectionString.size() && connectionString[i + 1] == u'}')
                    current += connectionString[++i];
                else
                    braced = false;
            }
        } else if (c == u';') {
            if (!current.trimmed().isEmpty())
                parts.append(current);
            current.clear();
        } else {
            braced = c == u'{';
            current += c;
        }
    }
    if (!current.trimmed().isEmpty())
        parts.append(current);
    return parts;
}

QString Value(const QString& connectionString, std::initializer_list<const char*> keys)
{
    for (const QString& part : Parts(connectionString)) {
        const QString key = part.section(QLatin1Char('='), 0, 0).trimmed();
        for (const char* wanted : keys) {
            if (key.compare(QLatin1String(wanted), Qt::CaseInsensitive) != 0)
                continue;
            QString value = part.section(QLatin1Char('='), 1).trimmed();
            if (value.startsWith(u'{') && value.endsWith(u'}'))
                value = value.mid(1, value.size() - 2).replace(QLatin1String("}}"), QLatin1String("}"));
            return value;
        }
    }
    return {};
}

QString WithoutSecrets(const QString& connectionString)
{
    QStringList kept;
    for (const QString& part : Parts(connectionString)) {
        const QString key = part.section(QLatin1Char('='), 0, 0).trimmed().toUpper();
        if (key == QLatin1String("PWD") || key == QLatin1String("PASSWORD"))
            continue;
        kept.append(part.trimmed());
    }
    return kept.join(QLatin1Char(';'));
}

}  // namespace db::connection_string
