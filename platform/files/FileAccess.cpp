#include "platform/files/FileAccess.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

#include <vector>
#endif

namespace {

#ifdef Q_OS_UNIX
bool InGroup(gid_t group)
{
    if (getegid() == group)
        return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int read = getgroups(count, groups.data());
    for (int i = 0; i < read; ++i)
        if (groups[static_cast<std::size_t>(i)] == group)
            return true;
    return false;
}

// The read bit of the class of accounts this one belongs to for the file: its owner, its group, or others.
bool RightsLetRead(const struct stat& file)
{
    if (file.st_uid == geteuid())
        return (file.st_mode & S_IRUSR) != 0;
    if (InGroup(file.st_gid))
        return (file.st_mode & S_IRGRP) != 0;
    return (file.st_mode & S_IROTH) != 0;
}
#endif

}  // namespace

QString WhyUnreadable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("it is missing");
    if (!info.isFile())
        return QStringLiteral("it is not a file");
#ifdef Q_OS_UNIX
    struct stat file {};
    if (stat(QFile::encodeName(path).constData(), &file) == 0 && !RightsLetRead(file))
        return QStringLiteral("its rights do not let this account read it");
#endif
    QFile opened(path);
    if (!opened.open(QIODevice::ReadOnly))
        return opened.errorString();
    return {};
}
