#pragma once
#include <QProcess>
#include <QStringList>
#include <initializer_list>
#include <memory>

// A test program runs some of its routines in processes of their own, as real workstations sharing one file
// do (and as one killed midway does). A routine registers under a name; StartChild runs this very program
// with "--child <name> <args...>", and main() then runs the routine in place of the tests, its result being
// the process's exit code. A routine tells its parent what happened in lines on its standard output (Say);
// one that throws says "failed <what>" and exits with 1.
using ChildRoutine = int (*)(const QStringList& args);

struct ChildRoutineRegistration {
    ChildRoutineRegistration(const char* name, ChildRoutine routine);
};

// Starts the named routine in a new process; waits until it has started.
std::unique_ptr<QProcess> StartChild(const QString& name, const QStringList& args);
// The routine's whole standard output once it has ended, as lines; waits up to timeoutMs.
QStringList FinishChild(QProcess& child, int timeoutMs = 60000);
// For the routine: one line to its parent, at once.
void Say(const QString& line);

// Two workstations acting at the same moment: each routine says "ready" when set and waits for its
// parent's go (false when its input ended first); the parent waits until every child has said "ready"
// and then lets them all go at once (false when one ended or said anything else first).
bool SayReadyAndWaitForGo();
bool GoTogether(std::initializer_list<QProcess*> children);

// For main(): runs the routine the command line names. False for an ordinary test run.
bool RunChildRoutine(int argc, char** argv, int& exitCode);
