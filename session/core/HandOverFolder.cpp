#include "session/core/HandOverFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>

#include <signal.h>
#include <unistd.h>

#include "session/core/ProgramState.h"

namespace session {

namespace {

const QString kPrefix = QStringLiteral("er-module-");

bool ProgramRuns(qint64 pid)
{
    // A process of another account answers EPERM: it runs, whatever it is.
    return pid == QCoreApplication::applicationPid() || kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

}  // namespace

void RemoveEndedProgramsHandOverFolders(const QString& tempFolder)
{
    static const QRegularExpression named(QStringLiteral("^%1(\\d+)-.+$").arg(QRegularExpression::escape(kPrefix)));
    // Links are passed over: one named like a folder could point anywhere.
    const QFileInfoList found = QDir(tempFolder).entryInfoList({kPrefix + QLatin1Char('*')},
                                                               QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& folder : found) {
        const QRegularExpressionMatch match = named.match(folder.fileName());
        bool number = false;
        const qint64 pid = match.hasMatch() ? match.captured(1).toLongLong(&number) : 0;
        if (!number || pid <= 0 || folder.ownerId() != uint(geteuid()) || ProgramRuns(pid))
            continue;
        QDir(folder.absoluteFilePath()).removeRecursively();
    }
}

QString HandOverFile(const QString& name)
{
    // Made with its owner's rights alone (0700), removed with its files when the program ends.
    static const QTemporaryDir folder = [] {
        RemoveEndedProgramsHandOverFolders(QDir::tempPath());
        return QTemporaryDir(QDir::temp().filePath(
            QStringLiteral("%1%2-XXXXXX").arg(kPrefix).arg(QCoreApplication::applicationPid())));
    }();
    return folder.isValid() ? folder.filePath(name) : QDir::temp().filePath(name);
}

}  // namespace session
