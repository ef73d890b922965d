#include "components/login/LoginSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/files/FileAccess.h"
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
    LoginSettings settings;
    settings.file = path;
    settings.programFolder = QFileInfo(path).absolutePath();
    settings.unreadable = WhyUnreadable(path);
    if (!settings.unreadable.isEmpty())
        return settings;
    const IniFile ini(path);
    if (ini.Unreadable()) {
        settings.unreadable = QStringLiteral("it could not be read");
        return settings;
    }
    const QString server = QStringLiteral("Server");
    settings.embeddedFile = ini.Value(server, QStringLiteral("EmbeddedFile"));
    settings.connectionString = ini.Value(server, QStringLiteral("ConnectionString"));
    const QString create = ini.Value(server, QStringLiteral("CreateEmbeddedFile")).toLower();
    settings.createEmbeddedFile = create == QLatin1String("1") || create == QLatin1String("yes") || create == QLatin1String("true");
    settings.accessCode.letters = ini.Value(QStringLiteral("AccessCode"), QStringLiteral("Key"));
    settings.accessCode.seed = ini.Value(QStringLiteral("AccessCode"), QStringLiteral("Seed")).toInt();
    settings.hospNumFormat = ini.Value(QStringLiteral("Classes"), QStringLiteral("HospNumFormat"));
    return settings;
}

QString LoginSettings::Refusal() const
{
    if (unreadable.isEmpty())
        return {};
    return QStringLiteral("The settings file %1 cannot be read: %2. Nobody can sign in on this workstation without it; please "
                          "notify your IT department.")
        .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()), unreadable);
}

}  // namespace Quorix_User
