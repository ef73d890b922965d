#pragma once
#include <QList>
#include <QString>

// The statements the program sends while the suite runs, as the connection receives them (built whole,
// whatever pieces, macros or arguments made them), with the place in the program's sources that sent each.
// Every test program gathers them when its environment names a folder (the suite's CTest entries do), and
// keeps each distinct one there as a file of its own as it ends; the names test reads the folder once the
// suite has run. The statements of the tests themselves, and of the embedded server's own procedures, are
// not gathered.
namespace statements_seen {

// The environment variable that names the folder.
constexpr const char* kFolderVariable = "ER_STATEMENTS_SEEN";

// Starts gathering when the environment names a folder; nothing otherwise.
void StartWhenAsked();
// Keeps what was gathered in the folder.
void Keep();

// Whether a file of the tree (its path relative to the tree) is one of the program's own sources: outside
// the tests, the embedded server, the benchmarks and the tools.
bool IsProgramSource(const QString& relative);

struct Seen {
    QString place;      // "components/codes/CodeFinder.cpp:214"
    QString statement;  // as the connection received it; a catalogue question with the names it asks in it
};
// What the folder holds.
QList<Seen> Read(const QString& folder);

}  // namespace statements_seen
