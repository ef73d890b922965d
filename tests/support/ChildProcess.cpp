#include "tests/support/ChildProcess.h"

#include <QCoreApplication>
#include <QHash>
#include <cstdio>
#include <exception>

namespace {

QHash<QString, ChildRoutine>& Routines()
{
    static QHash<QString, ChildRoutine> routines;
    return routines;
}

const char* const kChildFlag = "--child";

}  // namespace

ChildRoutineRegistration::ChildRoutineRegistration(const char* name, ChildRoutine routine)
{
    Routines().insert(QString::fromUtf8(name), routine);
}

std::unique_ptr<QProcess> StartChild(const QString& name, const QStringList& args)
{
    auto child = std::make_unique<QProcess>();
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(), QStringList{QLatin1String(kChildFlag), name} + args);
    child->waitForStarted();
    return child;
}

QStringList FinishChild(QProcess& child, int timeoutMs)
{
    child.waitForFinished(timeoutMs);
    return QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void Say(const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

bool SayReadyAndWaitForGo()
{
    Say(QStringLiteral("ready"));
    char go[8];
    return std::fgets(go, sizeof go, stdin) != nullptr;
}

bool GoTogether(std::initializer_list<QProcess*> children)
{
    bool allReady = true;
    for (QProcess* child : children) {
        while (!child->canReadLine() && child->state() == QProcess::Running)
            child->waitForReadyRead(1000);
        if (child->readLine().trimmed() != "ready")
            allReady = false;
    }
    for (QProcess* child : children)
        child->write("go\n");
    return allReady;
}

bool RunChildRoutine(int argc, char** argv, int& exitCode)
{
    if (argc < 3 || QLatin1String(argv[1]) != QLatin1String(kChildFlag))
        return false;
    const ChildRoutine routine = Routines().value(QString::fromUtf8(argv[2]));
    QStringList args;
    for (int i = 3; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    try {
        exitCode = routine ? routine(args) : 127;
    } catch (const std::exception& e) {
        Say(QStringLiteral("failed ") + QString::fromUtf8(e.what()));
        exitCode = 1;
    }
    return true;
}
