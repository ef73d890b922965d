#include "tests/support/StatementsSeen.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

#include "platform/db/StatementWatch.h"

namespace statements_seen {

namespace {

const QString kRoot = QDir::cleanPath(QStringLiteral(ER_SOURCE_DIR));

struct Gathered {
    QMutex mutex;
    QHash<const char*, QString> relative;  // a compiled file name -> its path in the tree, empty when none
    QSet<QString> seen;                    // place + '\n' + statement
};

Gathered& State()
{
    static Gathered gathered;
    return gathered;
}

// The file's path in the tree, whatever form the compiler was given it in (absolute, relative to the build
// folder, or absolute in another checkout whose compiled objects the cache handed over).
QString InTree(const char* compiledName)
{
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(QString::fromUtf8(compiledName)));
    if (path.startsWith(kRoot + u'/'))
        return path.mid(kRoot.size() + 1);
    const QStringList parts = path.split(u'/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].isEmpty() || parts[i] == QLatin1String(".."))
            continue;
        const QString candidate = parts.mid(i).join(u'/');
        if (QFileInfo(kRoot + u'/' + candidate).isFile())
            return candidate;
    }
    return {};
}

// A question to the server's catalogue names its table and column in its values (the arguments of COL_LENGTH
// and OBJECT_ID, a database's list of columns asked for TABLE_NAME and COLUMN_NAME): they are put in its
// text, so the names test reads what was asked.
QString WithCatalogueNames(const QString& sql, const QVariantList& params)
{
    static const QRegularExpression question(QStringLiteral("\\b(COL_LENGTH|OBJECT_ID)\\s*\\(([^)]*)\\)|\\b(?:TABLE_NAME|COLUMN_NAME)(\\s*=\\s*\\?)"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (!sql.contains(QLatin1String("COL_LENGTH"), Qt::CaseInsensitive) && !sql.contains(QLatin1String("OBJECT_ID"), Qt::CaseInsensitive) &&
        !sql.contains(QLatin1String("INFORMATION_SCHEMA.COLUMNS"), Qt::CaseInsensitive))
        return sql;
    QString text;
    qsizetype done = 0;
    int mark = 0;  // the '?' of the statement reached so far
    for (auto it = question.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int group = match.capturedLength(3) > 0 ? 3 : 2;
        mark += QStringView(sql).mid(done, match.capturedStart(group) - done).count(u'?');
        text += sql.mid(done, match.capturedStart(group) - done);
        QString arguments = match.captured(group);
        for (qsizetype at = arguments.indexOf(u'?'); at >= 0; at = arguments.indexOf(u'?', at)) {
            const QString value = u'\'' + params.value(mark++).toString().replace(u'\'', QLatin1String("''")) + u'\'';
            arguments.replace(at, 1, value);
            at += value.size();
        }
        text += arguments;
        done = match.capturedEnd(group);
    }
    return text + sql.mid(done);
}

void Note(const QString& sql, const QVariantList& params, const std::source_location& from)
{
    Gathered& state = State();
    const QMutexLocker lock(&state.mutex);
    auto known = state.relative.constFind(from.file_name());
    if (known == state.relative.constEnd())
        known = state.relative.insert(from.file_name(), InTree(from.file_name()));
    if (known->isEmpty() || !IsProgramSource(*known))
        return;
    state.seen.insert(*known + u':' + QString::number(from.line()) + u'\n' + WithCatalogueNames(sql, params));
}

}  // namespace

bool IsProgramSource(const QString& relative)
{
    static const QStringList outside = {QStringLiteral("build"), QStringLiteral("tests/"), QStringLiteral("platform/server/"),
                                        QStringLiteral("bench/"), QStringLiteral("tools/"), QStringLiteral(".")};
    for (const QString& prefix : outside)
        if (relative.startsWith(prefix))
            return false;
    return relative.endsWith(QLatin1String(".cpp")) || relative.endsWith(QLatin1String(".h"));
}

void StartWhenAsked()
{
    if (qEnvironmentVariableIsSet(kFolderVariable))
        db::WatchStatements(&Note);
}

void Keep()
{
    const QString folder = qEnvironmentVariable(kFolderVariable);
    if (folder.isEmpty())
        return;
    db::WatchStatements(nullptr);
    Gathered& state = State();
    const QMutexLocker lock(&state.mutex);
    QDir().mkpath(folder);
    // One file per statement and place, named by its text: what another test program kept already is
    // there, and two programs keeping the same one at once each write their own file and move it in place.
    const QString own = QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
    for (const QString& seen : std::as_const(state.seen)) {
        const QByteArray text = seen.toUtf8();
        const QString path = folder + u'/' + QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex());
        if (QFileInfo::exists(path))
            continue;
        QFile file(path + own);
        if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size()) {
            file.close();
            if (!QFile::rename(path + own, path))
                QFile::remove(path + own);
        } else {
            file.remove();
        }
    }
}

QList<Seen> Read(const QString& folder)
{
    QList<Seen> read;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (name.contains(u'.'))
            continue;  // one still being written
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        const qsizetype end = text.indexOf(u'\n');
        if (end > 0)
            read.append({text.left(end), text.mid(end + 1)});
    }
    return read;
}

}  // namespace statements_seen
