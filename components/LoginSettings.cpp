#include "components/LoginSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

namespace Quorix_User {

namespace {

// "section/key" (lower case) -> value. Values are taken as written, up to the line's end, because a
// connection string holds ';', '=' and ',' of its own.
QHash<QString, QString> ReadIni(const QString& path)
{
    QHash<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    QTextStream in(&file);
    QString section;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            values.insert(section + QLatin1Char('/') + line.left(equals).trimmed().toLower(), line.mid(equals + 1).trimmed());
    }
    return values;
}

}  // namespace

QString LoginSettings::EmbeddedPath() const
{
    const QString file = embeddedFile.isEmpty() ? QStringLiteral("data/hospital.sqlite") : embeddedFile;
    return QFileInfo(file).isAbsolute() ? file : QDir(programFolder).filePath(file);
}

QString LoginSettings::FileIn(const QString& programFolder)
{
    const QString folder = programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    return QDir(folder).filePath(QStringLiteral("LoginSettings.ini"));
}

LoginSettings LoginSettings::Load(const QString& path)
{
    const QHash<QString, QString> ini = ReadIni(path);
    LoginSettings settings;
    settings.programFolder = QFileInfo(path).absolutePath();
    settings.embeddedFile = ini.value(QStringLiteral("server/embeddedfile"));
    settings.connectionString = ini.value(QStringLiteral("server/connectionstring"));
    const QString create = ini.value(QStringLiteral("server/createembeddedfile")).toLower();
    settings.createEmbeddedFile = create == QLatin1String("1") || create == QLatin1String("yes") || create == QLatin1String("true");
    settings.accessCode.letters = ini.value(QStringLiteral("accesscode/key"));
    settings.accessCode.seed = ini.value(QStringLiteral("accesscode/seed")).toInt();
    settings.hospNumFormat = ini.value(QStringLiteral("classes/hospnumformat"));
    return settings;
}

}  // namespace Quorix_User
