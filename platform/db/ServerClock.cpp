#include "platform/db/ServerClock.h"

#include <QMutex>
#include <QSysInfo>

namespace db {

namespace {
QMutex& Lock()
{
    static QMutex mutex;
    return mutex;
}
QDateTime& Fixed()
{
    static QDateTime fixed;
    return fixed;
}
QString& Workstation()
{
    static QString name;
    return name;
}
}  // namespace

QDateTime ServerClock::Now()
{
    QMutexLocker lock(&Lock());
    if (Fixed().isValid())
        return Fixed();
    // To the second, as the server keeps it; from the epoch so that the local time is worked out once.
    const qint64 msecs = QDateTime::currentMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(msecs - msecs % 1000);
}

void ServerClock::Fix(const QDateTime& moment)
{
    QMutexLocker lock(&Lock());
    Fixed() = moment;
}

void ServerClock::Release()
{
    QMutexLocker lock(&Lock());
    Fixed() = QDateTime();
}

QString WorkstationName()
{
    QMutexLocker lock(&Lock());
    if (Workstation().isEmpty())
        Workstation() = QSysInfo::machineHostName().toUpper();
    return Workstation();
}

void SetWorkstationName(const QString& name)
{
    QMutexLocker lock(&Lock());
    Workstation() = name;
}

}  // namespace db
