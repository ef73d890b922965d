// The alerts' own sound files decode with the program's media back-end: the laboratory alarm is an MP3
// and must play like the panic WAV.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QEventLoop>
#include <QTimer>

#include "platform/devices/Sounds.h"

namespace {

// The status the player settles on for the file: loaded, or invalid when it cannot decode it.
QMediaPlayer::MediaStatus Load(const QString& file)
{
    QMediaPlayer& player = devices::SoundPlayer::Instance().Player();
    player.setSource(QUrl::fromLocalFile(file));
    // Waits for the back-end's answer, however long the machine takes (a minute at most, a bound for
    // a back-end that never answers, not a measure of speed).
    QEventLoop loop;
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&loop](QMediaPlayer::MediaStatus status) {
        if (status != QMediaPlayer::LoadingMedia && status != QMediaPlayer::NoMedia)
            loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    if (player.mediaStatus() == QMediaPlayer::LoadingMedia || player.mediaStatus() == QMediaPlayer::NoMedia)
        loop.exec();
    return player.mediaStatus();
}

TEST(Sounds, TheShippedWavAndMp3Decode)
{
    for (const char* name : {"PanicValue.wav", "alarm-sound-37886.mp3"}) {
        const QString file = QStringLiteral(ER_SOURCE_DIR "/app/sounds/") + QLatin1String(name);
        ASSERT_TRUE(QFileInfo::exists(file)) << name;
        EXPECT_EQ(Load(file), QMediaPlayer::LoadedMedia) << name;
    }
}

TEST(Sounds, ARecordingNotesWhatWouldPlay)
{
    devices::SoundRecording recording;
    devices::PlaySoundFile(QStringLiteral("/nowhere/PanicValue.wav"));
    EXPECT_EQ(recording.Played(), QStringList{QStringLiteral("/nowhere/PanicValue.wav")});
}

}  // namespace
