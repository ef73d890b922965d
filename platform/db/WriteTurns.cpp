#include "platform/db/WriteTurns.h"
#include "platform/db/SharedRights.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <thread>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/futex.h>
#include <sys/syscall.h>
#endif

namespace db {

namespace {

// The side file: one byte guards the drawing of tickets, eight bytes hold the next ticket, and each ticket
// owns one byte of a ring of slots (lock ranges past the end of a file are allowed). Its first page is
// shared by every workstation's mapping: a count of the turns ended, which a waiter sleeps on until a
// writer ends its turn, and the number of waiters asleep, so that a writer with nobody waiting wakes nobody.
constexpr off_t kGuardByte = 0;
constexpr off_t kNextTicketAt = 8;
constexpr size_t kTurnsEndedAt = 16;
constexpr size_t kSleepersAt = 20;
constexpr size_t kSharedBytes = 4096;
constexpr off_t kFirstSlot = 64;
constexpr quint64 kSlots = 4096;

off_t SlotOf(quint64 ticket)
{
    return kFirstSlot + off_t(ticket % kSlots);
}

#ifdef F_OFD_SETLK
// Takes the byte if no one holds it; errno tells a byte held (EAGAIN or EACCES) from a lock that cannot be had.
bool LockByte(int fd, off_t byte)
{
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    while (fcntl(fd, F_OFD_SETLK, &lock) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

enum class Guard { Taken, Busy, Unusable };

// Takes the guard byte, trying again until timeoutMs have passed since waited started. A writer holds it only
// while it draws its ticket, so short pauses between tries cost little; a blocking wait would not end while
// anyone else (another program, another account) held a lock on the byte, and every save would wait with it.
Guard TakeGuard(int fd, const QElapsedTimer& waited, int timeoutMs)
{
    std::chrono::microseconds pause(20);
    while (!LockByte(fd, kGuardByte)) {
        if (errno != EAGAIN && errno != EACCES)
            return Guard::Unusable;
        const qint64 left = timeoutMs - waited.elapsed();
        if (left <= 0)
            return Guard::Busy;
        std::this_thread::sleep_for(std::min<std::chrono::microseconds>(pause, std::chrono::milliseconds(left)));
        pause = std::min(pause * 2, std::chrono::microseconds(1000));
    }
    return Guard::Taken;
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

// Whether another writer holds any byte of the range; a range that cannot be asked about holds none.
bool AnyHeld(int fd, off_t start, off_t length)
{
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    return fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

// Whether a writer with a ticket before this one still holds its slot, waiting or writing. Every one of
// them counts, not only the one just before: when that one dies while it waits, the writers before it are
// still in line, and going past them would make two heads that meet at SQLite's unfair wait. Tickets more
// than half a ring back are taken as gone (their slots may hold tickets drawn after this one).
bool WriterBefore(int fd, quint64 ticket)
{
    const quint64 count = std::min<quint64>(ticket, kSlots / 2);
    const off_t first = SlotOf(ticket - count);
    const off_t end = kFirstSlot + off_t(kSlots);
    if (first + off_t(count) <= end)
        return AnyHeld(fd, first, off_t(count));
    return AnyHeld(fd, first, end - first) || AnyHeld(fd, kFirstSlot, first + off_t(count) - end);
}
#endif

// A waiter sleeps at most this long between looks at the turn before it: a workstation killed in its turn
// gives the turn up with its process but wakes nobody.
constexpr int kLongestSleepMs = 20;

std::atomic_ref<quint32> Word(void* shared, size_t at)
{
    return std::atomic_ref<quint32>(*reinterpret_cast<quint32*>(static_cast<char*>(shared) + at));
}

#ifdef __linux__
// Sleeps while the word still holds seen, for at most ms; any workstation's wake on the word ends it.
void SleepWhile(quint32* word, quint32 seen, int ms)
{
    const timespec wait = {ms / 1000, long(ms % 1000) * 1000000L};
    syscall(SYS_futex, word, FUTEX_WAIT, seen, &wait, nullptr, 0);
}

void WakeAll(quint32* word)
{
    syscall(SYS_futex, word, FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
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
    if (shared_)
        munmap(shared_, kSharedBytes);
    if (fd_ >= 0)
        close(fd_);
}

void WriteTurns::MapSharedPage()
{
#ifdef __linux__
    // The file only ever grows to the page, so workstations that size it at once agree.
    struct stat status = {};
    if (fstat(fd_, &status) != 0 || (status.st_size < off_t(kSharedBytes) && ftruncate(fd_, off_t(kSharedBytes)) != 0))
        return;
    void* shared = mmap(nullptr, kSharedBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    shared_ = shared == MAP_FAILED ? nullptr : shared;
#endif
}

bool WriteTurns::OpenSideFile()
{
    if (fd_ >= 0)
        return true;
    if (sidePath_.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(sidePath_);
    // Close-on-exec: a program started from a workstation must not keep its turn alive.
    fd_ = open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kSharedFileMode);
    if (fd_ >= 0)
        fchmod(fd_, kSharedFileMode);  // workstations under other accounts of the group share it, whatever the umask
    else if (errno == EEXIST)
        fd_ = open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0)
        return false;
    MapSharedPage();
    return true;
}

bool WriteTurns::Take(int timeoutMs)
{
#ifdef F_OFD_SETLK
    if (slot_ >= 0 || !OpenSideFile())
        return true;
    // One limit for the whole wait: drawing the ticket and waiting behind the writers before it.
    QElapsedTimer waited;
    waited.start();
    switch (TakeGuard(fd_, waited, timeoutMs)) {
    case Guard::Taken:
        break;
    case Guard::Busy:
        return false;
    case Guard::Unusable:
        return true;
    }
    const quint64 ticket = ReadNextTicket(fd_);
    // A slot still held a whole ring of tickets later is no line worth keeping: SQLite's wait decides.
    if (!LockByte(fd_, SlotOf(ticket))) {
        Unlock(fd_, kGuardByte);
        return true;
    }
    const quint64 next = ticket + 1;
    const bool counted = pwrite(fd_, &next, sizeof next, kNextTicketAt) == sizeof next;
    Unlock(fd_, kGuardByte);
    slot_ = SlotOf(ticket);
    if (!counted || ticket == 0)
        return true;

    // Each writer before holds its slot until its turn ends (or its process does).
    std::chrono::microseconds pause(50);
    for (;;) {
        // The count is read before the look, so a turn that ends after the look changes it and the sleep
        // returns at once.
        const quint32 seen = shared_ ? Word(shared_, kTurnsEndedAt).load() : 0;
        if (!WriterBefore(fd_, ticket))
            return true;
        const qint64 left = timeoutMs - waited.elapsed();
        if (left <= 0) {
            Release();
            return false;
        }
#ifdef __linux__
        if (shared_) {
            Word(shared_, kSleepersAt).fetch_add(1);
            SleepWhile(reinterpret_cast<quint32*>(static_cast<char*>(shared_) + kTurnsEndedAt), seen,
                       int(std::min<qint64>(left, kLongestSleepMs)));
            Word(shared_, kSleepersAt).fetch_sub(1);
            continue;
        }
#endif
        // Without the shared page the waiter looks again after a pause.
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
    if (slot_ >= 0) {
        Unlock(fd_, off_t(slot_));
        if (shared_) {
            Word(shared_, kTurnsEndedAt).fetch_add(1);
#ifdef __linux__
            if (Word(shared_, kSleepersAt).load() > 0)
                WakeAll(reinterpret_cast<quint32*>(static_cast<char*>(shared_) + kTurnsEndedAt));
#endif
        }
    }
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
