#include "platform/server/HospitalFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include "platform/db/DbError.h"
#include "platform/db/SharedRights.h"

namespace server::hospital_file {

namespace {

// SQLite's companions of a database file; the side file of the write turns (platform/db/WriteTurns.h) too.
const char* const kCompanions[] = {"-wal", "-shm", "-journal", "-turns"};

void MakeSharedFolder(const QString& folder)
{
    QStringList missing;
    for (QDir dir(folder); !dir.exists(); dir.setPath(QFileInfo(dir.absolutePath()).absolutePath())) {
        missing.prepend(dir.absolutePath());
        if (dir.isRoot())
            break;
    }
    for (const QString& path : missing) {
        if (!QDir().mkdir(path) && !QFileInfo(path).isDir())
            throw db::DbError(QStringLiteral("Cannot create the folder %1 for the embedded hospital server.").arg(path));
        chmod(QFile::encodeName(path).constData(), db::kSharedFolderMode);  // whatever the umask says
    }
}

void RemoveWithCompanions(const QString& path)
{
    QFile::remove(path);
    for (const char* suffix : kCompanions)
        QFile::remove(path + QLatin1String(suffix));
}

}  // namespace

void RefuseEmpty(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists() && file.isFile() && file.size() == 0)
        throw db::DbError(QStringLiteral("The embedded hospital server's file %1 is empty (0 bytes): it holds no "
                                         "hospital and is left as it is. Restore the file from its copy.")
                              .arg(QDir::toNativeSeparators(path)));
}

void NarrowRights(const QString& path)
{
    QStringList files{path};
    for (const char* suffix : kCompanions)
        files.append(path + QLatin1String(suffix));
    for (const QString& file : files) {
        const QByteArray name = QFile::encodeName(file);
        struct stat status = {};
        if (stat(name.constData(), &status) != 0 || (status.st_mode & S_IRWXO) == 0)
            continue;
        const mode_t narrowed = status.st_mode & 07777 & ~mode_t(S_IRWXO);
        // Only the owner may change a file's rights; another account of the group still opens the file.
        if (chmod(name.constData(), narrowed) != 0)
            qWarning("The embedded hospital server's file %s can be read by every account of this machine (rights "
                     "%03o), and its rights cannot be narrowed from this account (%s): its owner should take the "
                     "rights of other accounts away (chmod o-rwx).",
                     name.constData(), unsigned(status.st_mode & 0777), std::strerror(errno));
    }
}

void CreateWhole(const QString& path, const std::function<void(const QString& buildPath)>& build)
{
    const QFileInfo target(path);
    MakeSharedFolder(target.absolutePath());
    // Hidden beside the target, so the rename stays on one file system and no workstation takes it for a hospital.
    const QString building = QDir(target.absolutePath())
                                 .filePath(QStringLiteral(".%1.new-%2-%3")
                                               .arg(target.fileName())
                                               .arg(QCoreApplication::applicationPid())
                                               .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0')));
    try {
        build(building);
        // The build's connection is closed by now: SQLite has moved everything from the WAL into the file.
        if (QFile::exists(building + QLatin1String("-wal")))
            throw db::DbError(QStringLiteral("The new hospital file %1 was left unfinished.").arg(building));
        for (const char* suffix : kCompanions)
            QFile::remove(building + QLatin1String(suffix));
        chmod(QFile::encodeName(building).constData(), db::kSharedFileMode);
        if (!QFile::rename(building, path)) {
            if (!QFileInfo::exists(path))
                throw db::DbError(QStringLiteral("Cannot create the embedded hospital server's file %1.")
                                      .arg(QDir::toNativeSeparators(path)));
            // Another workstation made the file first: theirs is the hospital, ours goes.
            QFile::remove(building);
        }
    } catch (...) {
        RemoveWithCompanions(building);
        throw;
    }
}

}  // namespace server::hospital_file
