#pragma once
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <functional>
#include <memory>

#include "bench/BenchFigures.h"
#include "bench/BenchFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/ProcessSetUp.h"
#include "platform/server/EmbeddedServer.h"
#include "session/core/ProgramState.h"

namespace bench {

// What every benchmark does before its own work: the process set up as the program sets it up, a Qt
// application (with widgets, offscreen unless QT_QPA_PLATFORM names a platform, or without), and the folder
// for its files (the first argument, or a temporary folder removed however the run ends).
class Start {
public:
    enum class Kind { Console, Widgets };
    // Where the files go: the folder the first argument names (a temporary one without it), or always a
    // temporary folder, for a benchmark whose arguments mean something else.
    enum class Files { FirstArgument, Temporary };

    Start(int& argc, char** argv, Kind kind = Kind::Widgets, Files files = Files::FirstArgument)
        : app_(MakeApplication(argc, argv, kind)), folder_(files == Files::FirstArgument ? BenchFolder(argc, argv) : BenchFolder())
    {
    }

    const BenchFolder& Folder() const { return folder_; }
    QString File(const QString& name) const { return folder_.File(name); }

private:
    static std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv, Kind kind)
    {
        db::SetUpProcess();  // as the program starts
        if (kind == Kind::Console)
            return std::make_unique<QCoreApplication>(argc, argv);
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }

    std::unique_ptr<QCoreApplication> app_;
    BenchFolder folder_;
};

inline void RemoveHospitalFile(const QString& path)
{
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

// For a benchmark whose own writes pile onto the rows it times (a visit's requests, lines or log rows),
// so that every run starts from the same state: the file as `fill` made it is kept beside the worked one
// (PATH.filled, made only when missing), and the worked file is a fresh copy of it. A folder the user
// named is filled once and still gives each run the same start.
inline void CopyOfFilledFile(const QString& path, const std::function<void(const QString& file)>& fill)
{
    const QString filled = path + QStringLiteral(".filled");
    if (!QFile::exists(filled)) {
        // Filled under another name first, so that a filling stopped halfway is never taken for a whole one.
        const QString part = filled + QStringLiteral(".part");
        RemoveHospitalFile(part);
        fill(part);
        // Every connection of the filling is closed, so its log is in the file; a copy of the file alone
        // would lose one left behind.
        if (QFile(part + QStringLiteral("-wal")).size() > 0)
            qFatal("%s still has a write-ahead log after filling", qPrintable(part));
        if (!QFile::rename(part, filled))
            qFatal("could not rename %s to %s", qPrintable(part), qPrintable(filled));
    }
    RemoveHospitalFile(path);
    if (!QFile::copy(filled, path))
        qFatal("could not copy %s to %s", qPrintable(filled), qPrintable(path));
}

// The hospital file a benchmark works on, open and made the session's connection while it lives.
// `fill` makes the file: only when it is missing (a file left in a folder the user named is used as it
// is); always, from nothing, where the benchmark's own writes would not survive a second run; or once,
// with each run working on a copy of it, where they would pile onto what the next run times.
class Hospital {
public:
    enum class Reuse { Kept, Afresh, CopyOfFilled };

    Hospital(const QString& path, const QString& filling, const std::function<void(const QString&)>& fill,
             Reuse reuse = Reuse::Kept)
    {
        const auto fillAnnounced = [&](const QString& file) {
            Out() << "Filling " << file << " with " << filling << "...\n" << Qt::flush;
            fill(file);
        };
        if (reuse == Reuse::Afresh)
            RemoveHospitalFile(path);
        if (reuse == Reuse::CopyOfFilled)
            CopyOfFilledFile(path, fillAnnounced);
        else if (!QFile::exists(path))
            fillAnnounced(path);
        conn_ = server::Open(path);
        session::App().session.connection = conn_.get();
    }
    ~Hospital() { session::App().session.connection = nullptr; }
    Hospital(const Hospital&) = delete;
    Hospital& operator=(const Hospital&) = delete;

    db::Connection& Conn() const { return *conn_; }

private:
    std::unique_ptr<db::Connection> conn_;
};

}  // namespace bench
