#include "platform/devices/Sounds.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace devices {

namespace {
SoundRecording* g_recording = nullptr;
}  // namespace

SoundRecording::SoundRecording() : previous_(g_recording)
{
    g_recording = this;
}

SoundRecording::~SoundRecording()
{
    g_recording = previous_;
}

SoundRecording* SoundRecording::Current()
{
    return g_recording;
}

void ChooseMediaBackEnd()
{
    // The other back-end of this platform needs extra plug-in packages for MP3 (and even WAV);
    // the FFmpeg one comes with the multimedia library itself.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

SoundPlayer::SoundPlayer()
{
    ChooseMediaBackEnd();
    player_ = new QMediaPlayer(this);
    output_ = new QAudioOutput(this);
    player_->setAudioOutput(output_);
}

SoundPlayer& SoundPlayer::Instance()
{
    static SoundPlayer* player = new SoundPlayer;  // lives as long as the program
    return *player;
}

void SoundPlayer::Play(const QString& path)
{
    // A workstation without a sound device (a terminal session, say) gets no sound rather than a player
    // that cannot open its output.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    player_->stop();
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
}

void PlaySoundFile(const QString& path)
{
    if (SoundRecording* recording = SoundRecording::Current()) {
        recording->Note(path);
        return;
    }
    if (!QFileInfo::exists(path))
        return;
    SoundPlayer::Instance().Play(path);
}

}  // namespace devices
