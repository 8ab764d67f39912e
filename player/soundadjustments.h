#pragma once

#include "suite/playerprefs.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class MediaPlayer;
class PlayerCore;
class PlayerView;

// The singer's adjustments: key, tempo and voice removal of the music, and
// the lyric offset of the display. Each step shows a short note. The key is
// remembered for each song title and the offset across runs, in the prefs
// file, written at each change; tempo and voice removal start afresh with
// every song.
class SoundAdjustments : public QObject {
    Q_OBJECT
public:
    enum class Step {
        KeyDown,
        KeyUp,
        TempoDown,
        TempoUp,
        TempoReset,
        VoiceRemoval, // toggles
        OffsetDown,
        OffsetUp,
        OffsetReset,
    };
    static constexpr int kKeyStep = 1;       // semitones
    static constexpr int kTempoStep = 10;    // percent
    static constexpr int kOffsetStepMs = 50; // milliseconds

    // Reads the prefs file and puts its offset on the display.
    SoundAdjustments(const QString& prefsPath, MediaPlayer& music, PlayerCore& core,
                     PlayerView& view, QObject* parent = nullptr);

    void apply(Step step);

    int key() const;
    int tempo() const;
    bool voiceRemoval() const;
    int lyricOffsetMs() const;

    // The notes: "Key +2", "Key 0", "Tempo 90 %", "Voice off" (removed) or
    // "Voice on", "Offset +200 ms".
    static QString keyText(int semitones);
    static QString tempoText(int percent);
    static QString voiceText(bool removal);
    static QString offsetText(int ms);
    // "+2", "0", "-1".
    static QString signedNumber(int value);

signals:
    // A value changed, by a step or a new song.
    void changed();

private:
    void songStarted(const QByteArray& title);
    void setKey(int semitones);
    void setLyricOffset(int ms);
    QString noteFor(Step step) const;

    QString m_prefsPath;
    MediaPlayer& m_music;
    PlayerCore& m_core;
    PlayerView& m_view;
    PlayerPrefs m_prefs;
    QByteArray m_title; // of the song playing; empty when none or rejected
    QString m_songUrl;  // the music it started with
};
