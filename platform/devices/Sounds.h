#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

class QAudioOutput;
class QMediaPlayer;

// Short sound files (WAV or MP3) played without waiting: the call returns at once and the sound runs on.
// Every format the media back-end decodes plays the same way, so an alarm's file format is the
// folder's business, not the caller's.
namespace devices {

// Starts the file; a sound still playing is cut off by the next one. A missing file is not an error:
// an alarm that cannot sound must never stop the work it accompanies.
void PlaySoundFile(const QString& path);

// The tests' record of the sounds asked for: while a SoundRecording lives, every PlaySoundFile is noted
// here instead of reaching the speakers.
class SoundRecording {
public:
    SoundRecording();
    ~SoundRecording();
    SoundRecording(const SoundRecording&) = delete;
    SoundRecording& operator=(const SoundRecording&) = delete;

    const QStringList& Played() const { return played_; }
    static SoundRecording* Current();
    void Note(const QString& path) { played_ << path; }

private:
    SoundRecording* previous_;
    QStringList played_;
};

// The player behind PlaySoundFile, one for the program; tests reach it to see that a file decodes.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    static SoundPlayer& Instance();
    void Play(const QString& path);
    QMediaPlayer& Player() { return *player_; }

private:
    SoundPlayer();
    QMediaPlayer* player_;
    QAudioOutput* output_;
};

// Picks the media back-end that decodes both WAV and MP3 from the libraries the program installs with
// (unless the workstation chose one itself); called before the first player is made.
void ChooseMediaBackEnd();

}  // namespace devices
