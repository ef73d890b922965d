#include "platform/db/WriteTurns.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

// The side file: one byte guards the drawing of tickets, eight bytes hold the next ticket, and each ticket
// owns one byte of a ring of slots (lock ranges past the end of a file are allowed).
constexpr off_t kGuardByte = 0;
constexpr off_t kNextTicketAt = 8;
constexpr off_t kFirstSlot = 64;
constexpr quint64 kSlots = 4096;

off_t SlotOf(quint64 ticket)
{
    return kFirstSlot + off_t(ticket % kSlots);
}

#ifdef F_OFD_SETLK
bool Lock(int fd, off_t byte, bool wait)
{
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    while (fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

void Unlock(int fd, off_t byte)
{
    struct flock lock = {};
    lock.l_type = F_UNLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    fcntl(fd, F_OFD_SETLK, &lock);
}
#endif

quint64 ReadNextTicket(int fd)
{
    quint64 next = 0;
    return pread(fd, &next, sizeof next, kNextTicketAt) == sizeof next ? next : 0;
}

QString SidePath(const QString& databasePath)
{
    if (databasePath.isEmpty() || databasePath == QLatin1String(":memory:"))
        return {};
    return databasePath + QStringLiteral("-turns");
}

}  // namespace

WriteTurns::WriteTurns(const QString& databasePath) : sidePath_(SidePath(databasePath)) {}

WriteTurns::~WriteTurns()
{
    Release();
    if (fd_ >= 0)
        close(fd_);
}

bool WriteTurns::OpenSideFile()
{
    if (fd_ >= 0)
        return true;
    if (sidePath_.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(sidePath_);
    // Close-on-exec: a program started from a workstation must not keep its turn alive.
    fd_ = open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0664);
    if (fd_ >= 0)
        fchmod(fd_, 0664);  // workstations under other accounts of the group share it, whatever the umask
    else if (errno == EEXIST)
        fd_ = open(path.constData(), O_RDWR | O_CLOEXEC);
    return fd_ >= 0;
}

bool WriteTurns::Take(int timeoutMs)
{
#ifdef F_OFD_SETLK
    if (slot_ >= 0 || !OpenSideFile() || !Lock(fd_, kGuardByte, true))
        return true;
    const quint64 ticket = ReadNextTicket(fd_);
    // A slot still held a whole ring of tickets later is no line worth keeping: SQLite's wait decides.
    if (!Lock(fd_, SlotOf(ticket), false)) {
        Unlock(fd_, kGuardByte);
        return true;
    }
    const quint64 next = ticket + 1;
    const bool counted = pwrite(fd_, &next, sizeof next, kNextTicketAt) == sizeof next;
    Unlock(fd_, kGuardByte);
    slot_ = SlotOf(ticket);
    if (!counted || ticket == 0)
        return true;

    // The writer before holds its slot until its turn ends (or its process does).
    const off_t before = SlotOf(ticket - 1);
    QElapsedTimer waited;
    waited.start();
    std::chrono::microseconds pause(50);
    for (;;) {
        if (Lock(fd_, before, false)) {
            Unlock(fd_, before);
            return true;
        }
        if (waited.elapsed() >= timeoutMs) {
            Release();
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(1000));
    }
#else
    (void)timeoutMs;
    return true;
#endif
}

void WriteTurns::Release()
{
#ifdef F_OFD_SETLK
    if (slot_ >= 0)
        Unlock(fd_, off_t(slot_));
#endif
    slot_ = -1;
}

quint64 WriteTurns::TurnsAsked(const QString& databasePath)
{
    const QString side = SidePath(databasePath);
    if (side.isEmpty())
        return 0;
    const int fd = open(QFile::encodeName(side).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const quint64 asked = ReadNextTicket(fd);
    close(fd);
    return asked;
}

}  // namespace db
