#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>
#include <functional>

// A pseudo-terminal standing in for a serial device: the program opens Device() as its port, the test
// holds the other end and reads what the program sent and writes what the device answers.
class PseudoTerminal {
public:
    PseudoTerminal()
    {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0)
            device_ = QString::fromLocal8Bit(ptsname(master_));
    }
    ~PseudoTerminal()
    {
        if (master_ >= 0)
            ::close(master_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool Valid() const { return !device_.isEmpty(); }
    const QString& Device() const { return device_; }

    // The device goes away, as one unplugged does.
    void Hangup()
    {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

    // What the device answers.
    void Write(const QByteArray& bytes) { (void)!::write(master_, bytes.constData(), size_t(bytes.size())); }

    // What the program sent, read until it ends with `last` (the event loop runs meanwhile). Gives up
    // only after a long wait, so a slow machine still passes and a missing line still ends the test.
    QByteArray ReadUntil(const QByteArray& last)
    {
        QByteArray received;
        RunUntil([&] {
            pollfd ready{master_, POLLIN, 0};
            if (::poll(&ready, 1, 10) > 0 && (ready.revents & POLLIN)) {
                char buffer[256];
                const ssize_t n = ::read(master_, buffer, sizeof buffer);
                if (n > 0)
                    received.append(buffer, n);
            }
            return received.endsWith(last);
        });
        return received;
    }

    // Runs the event loop until the condition holds (or the long wait above has passed).
    static bool RunUntil(const std::function<bool()>& done)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > 20000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

private:
    int master_ = -1;
    QString device_;
};
