#pragma once

#include "media/mediaplayer.h"

#include <QPointer>

#include <functional>
#include <memory>

class FrameSlot;
class VideoPicture;
struct _GstElement;

// The media player on GStreamer. Music (MP3, OGG, WAV, ... and MIDI, which
// plays through the software synthesiser at a loudness comparable with
// other music) and video from a regular local file or an http/https URL;
// anything else is never opened and reads stopped. playState reads 0
// (undefined) until the first URL put and after close, then 1 stopped,
// 2 paused, 3 playing; a medium that fails reads stopped. At its end a
// medium reads stopped at position 0; a stopped medium stays at its start
// (a seek then is ignored). Key, tempo and voice removal apply to every
// medium, also while it plays; the position is always the medium's own
// time, read from the pipeline at the moment it is asked for. Changes are
// told by timelineChanged() once control is back in the event loop. With
// video, the pictures are painted by videoWidget(), which may be destroyed
// with the window it was put in.
class GstMediaPlayer : public MediaPlayer {
    Q_OBJECT
public:
    // Makes the element that takes the sound (after every adjustment and
    // the volume). The default is the system's audio output, which plays
    // into nothing when there is none.
    using AudioSinkFactory = std::function<_GstElement*()>;

    explicit GstMediaPlayer(bool withVideo, QObject* parent = nullptr);
    ~GstMediaPlayer() override;

    // Used from the next URL put on.
    void setAudioSinkFactory(AudioSinkFactory factory);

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
    bool fullScreen() const override { return m_fullScreen; }
    void setFullScreen(bool on) override { m_fullScreen = on; }
    int playState() const override;

    QWidget* videoWidget() override;

protected:
    void applyAudioAdjustments() override;

private:
    struct Medium;

    void open(const QUrl& source);
    void release();
    void setWanted(int state);
    void ended();
    void updateVideoBox();
    void notifyTimeline();

    const bool m_withVideo;
    std::shared_ptr<FrameSlot> m_frames;
    QPointer<VideoPicture> m_picture;
    AudioSinkFactory m_audioSinkFactory;
    std::unique_ptr<Medium> m_medium;
    QString m_url;
    bool m_opened = false;
    int m_wanted = Stopped;
    int m_volume = 50;
    bool m_mute = false;
    bool m_stretchToFit = false;
    bool m_fullScreen = false;
    bool m_timelineQueued = false;
};
