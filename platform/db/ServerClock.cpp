#include "platform/db/ServerClock.h"

#include <QMutex>
#include <QSysInfo>

namespace db {

namespace {
QMutex& ClockMutex()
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
    QMutexLocker lock(&ClockMutex());
    if (Fixed().isValid())
        return Fixed();
    // To the second, as the server keeps it; from the epoch so that the local time is worked out once.
    const qint64 msecs = QDateTime::currentMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(msecs - msecs % 1000);
}

void ServerClock::Fix(const QDateTime& moment)
{
    QMutexLocker lock(&ClockMutex());
    Fixed() = moment;
}

void ServerClock::Release()
{
    QMutexLocker lock(&ClockMutex());
    Fixed() = QDateTime();
}

QString WorkstationName()
{
    QMutexLocker lock(&ClockMutex());
    if (Workstation().isEmpty())
        Workstation() = QSysInfo::machineHostName().toUpper();
    return Workstation();
}

void SetWorkstationName(const QString& name)
{
    QMutexLocker lock(&ClockMutex());
    Workstation() = name;
}

}  // namespace db
