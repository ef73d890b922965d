#pragma once
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <memory>

namespace bench {

// This benchmark's program started again with the arguments given, as one of the workstations it runs;
// what it writes to its error channel goes to ours. Answers once the process has started.
inline std::unique_ptr<QProcess> StartThisProgram(const QStringList& args)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), args);
    process->waitForStarted(-1);
    return process;
}

}  // namespace bench
