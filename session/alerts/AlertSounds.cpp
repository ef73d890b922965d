#include "session/alerts/AlertSounds.h"

#include <QDir>

#include "session/core/ProgramState.h"

namespace session {

QString PanicSoundFile()
{
    return QDir(ProgramFolder()).filePath(QStringLiteral("PanicValue.wav"));
}

QString LabReleaseSoundFile()
{
    return QDir(ProgramFolder()).filePath(QStringLiteral("alarm-sound-37886.mp3"));
}

}  // namespace session
