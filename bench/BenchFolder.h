#pragma once
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

// Where a benchmark keeps its files: the folder its first argument names, or else a temporary folder.
// The temporary folder holds hospital files of up to a million rows, so it goes however the benchmark
// ends: a return from main, std::exit, a failed check (qFatal) or an uncaught exception (both abort), a
// crash, or an interrupt or termination signal. A folder the user named is the user's, and stays.
class BenchFolder {
public:
    // The temporary folder, whatever the arguments say (for a benchmark whose arguments name no folder).
    BenchFolder() : BenchFolder(QString()) {}
    BenchFolder(int argc, char** argv) : BenchFolder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString()) {}
    // QTemporaryDir removes the folder on the ordinary way out; the failing ways have nothing left to do.
    ~BenchFolder() { pending_[0] = '\0'; }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const QString& Path() const { return path_; }
    QString File(const QString& name) const { return path_ + QLatin1Char('/') + name; }

private:
    explicit BenchFolder(const QString& given) : path_(given.isEmpty() ? temporary_.path() : given)
    {
        if (!given.isEmpty() || !temporary_.isValid())
            return;
        const QByteArray local = temporary_.path().toLocal8Bit();
        if (local.size() >= int(sizeof pending_))
            return;
        std::memcpy(pending_, local.constData(), local.size() + 1);
        static const bool installed = [] {
            std::atexit([] { RemovePending(); });  // std::exit skips the destructors of main's locals
            for (int signal : {SIGABRT, SIGINT, SIGTERM, SIGHUP, SIGSEGV, SIGBUS}) {
                // A signal the benchmark was started to ignore (a run in the background) stays ignored.
                if (std::signal(signal, OnSignal) == SIG_IGN)
                    std::signal(signal, SIG_IGN);
            }
            return true;
        }();
        (void)installed;
    }

    // Only what a signal handler may call: the removal is left to rm in a child process.
    static void RemovePending()
    {
        if (pending_[0] == '\0')
            return;
        const pid_t child = fork();
        if (child == 0) {
            execl("/bin/rm", "rm", "-rf", "--", pending_, static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        pending_[0] = '\0';
    }

    static void OnSignal(int signal)
    {
        RemovePending();
        std::signal(signal, SIG_DFL);
        std::raise(signal);  // ends as it would have: the same status, a core where one was due
    }

    static inline char pending_[4096] = {};  // the temporary folder while it is in use, for the failing ways out
    QTemporaryDir temporary_;  // made before path_, which may name it
    QString path_;
};

}  // namespace bench
