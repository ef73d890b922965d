#pragma once
#include <QString>

// The alerts' sound files, in the program folder.
namespace session {

// Played every 5 seconds while panic values wait.
QString PanicSoundFile();
// Played at every poll that finds laboratory results to release.
QString LabReleaseSoundFile();

}  // namespace session
