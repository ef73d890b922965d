#include "components/login/LoginSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/files/IniFile.h"

namespace Quorix_User {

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
    // Values are taken as written: a connection string holds ';', '=' and ',' of its own.
    const IniFile ini(path);
    const QString server = QStringLiteral("Server");
    LoginSettings settings;
    settings.programFolder = QFileInfo(path).absolutePath();
    settings.embeddedFile = ini.Value(server, QStringLiteral("EmbeddedFile"));
    settings.connectionString = ini.Value(server, QStringLiteral("ConnectionString"));
    const QString create = ini.Value(server, QStringLiteral("CreateEmbeddedFile")).toLower();
    settings.createEmbeddedFile = create == QLatin1String("1") || create == QLatin1String("yes") || create == QLatin1String("true");
    settings.accessCode.letters = ini.Value(QStringLiteral("AccessCode"), QStringLiteral("Key"));
    settings.accessCode.seed = ini.Value(QStringLiteral("AccessCode"), QStringLiteral("Seed")).toInt();
    settings.hospNumFormat = ini.Value(QStringLiteral("Classes"), QStringLiteral("HospNumFormat"));
    return settings;
}

}  // namespace Quorix_User
