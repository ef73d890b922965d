#pragma once
#include <QString>

// The folder of HandOverFile (ProgramState.h): made in the temporary folder with its owner's rights alone
// (0700), under a name that carries the program's process id, and removed when the program ends. A killed
// program cannot remove it, so a program that starts removes the folders of this account's programs that
// are gone; those of programs still running are theirs.
namespace session {

// Removes from tempFolder this account's hand-over folders whose program no longer runs.
void RemoveEndedProgramsHandOverFolders(const QString& tempFolder);

}  // namespace session
