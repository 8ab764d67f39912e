#pragma once

#include "media/mediaplayer.h"
#include "media/stallwatch.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <memory>

class MidiPlayback;
class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

// The media player on Qt Multimedia (GStreamer). Media are recognised by
// their content: a local MIDI file plays through MidiPlayback at a loudness
// comparable with other music; everything else through QMediaPlayer.
// playState reads 0 (undefined) until the first URL put and after close,
// then 1 stopped, 2 paused, 3 playing. Media that are missing or cannot be
// played read stopped, and so does anything but a regular local file or an
// http/https URL, which is never opened. At its end a medium reads stopped
// at position 0. A medium that reads playing but stops moving is
// opened again and goes on where it stood (see StallWatch).
class QtMediaPlayer : public MediaPlayer {
    Q_OBJECT
public:
    explicit QtMediaPlayer(bool withVideo, QObject* parent = nullptr);
    ~QtMediaPlayer() override;

    void setURL(const QString& url) override;
    QString URL() const override { return m_url; }
    void close() override;

    void play() override;
    void stop() override;
    void pause() override;
    double currentPosition() const override;
    void setCurrentPosition(double seconds) override;
    double duration() const override;
    QString currentPositionString() const override;

    int volume() const override { return m_volume; }
    void setVolume(int volume) override;
    bool mute() const override { return m_mute; }
    void setMute(bool mute) override;
    bool stretchToFit() const override { return m_stretchToFit; }
    void setStretchToFit(bool on) override;
    bool fullScreen() const override;
    void setFullScreen(bool on) override;
    int playState() const override;

    QWidget* videoWidget() override;

    // Loudest sample level (full scale 1) sent out for the current media
    // where this back end measures it (MIDI); -1 elsewhere.
    double outputPeak() const;

    // How stalls are told apart; the default suits every medium.
    void setStallPolicy(const StallWatch::Policy& policy);
    // Times the current medium was opened again after a stall.
    int stallReopens() const { return m_stallReopens; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void release();
    void watchStateChanged();
    void checkStall();
    void reopenStalled();
    void resumeAfterReopen();
    void rewindAtEnd();

    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audio = nullptr;
    QPointer<QVideoWidget> m_video;
    std::unique_ptr<MidiPlayback> m_midi;
    QString m_url;
    bool m_opened = false;
    int m_volume = 50;
    bool m_mute = false;
    bool m_stretchToFit = false;
    bool m_fullScreen = false; // kept for an instance without video
    StallWatch m_stallWatch;
    QTimer m_stallTimer;
    QElapsedTimer m_clock;
    int m_stallReopens = 0;
    qint64 m_resumeAtMs = -1; // position to go back to once reopened
};
