#pragma once

#include <QObject>
#include <QUrl>

struct _GstElement;
struct _GstMessage;

// One medium played by GStreamer's playbin, driven from the thread that
// made it; what the pipeline reports arrives there too. A seek or a rate
// change asked for before the pipeline has prerolled (at its start or after
// another seek) is made once it has, and play waits for it, so the sound
// never starts at the wrong place or rate. Positions are the medium's own time
// (a rate below 1 plays it slower).
class MediaPipeline : public QObject {
    Q_OBJECT
public:
    // Both sinks are referenced; without a video sink no video is decoded.
    MediaPipeline(const QUrl& source, _GstElement* audioSink, _GstElement* videoSink,
                  QObject* parent = nullptr);
    // Shuts the pipeline down (its threads end) before anything goes.
    ~MediaPipeline() override;

    _GstElement* element() const { return m_playbin; }
    // An error ended it (or it could not be built); nothing plays any more.
    bool failed() const { return m_failed; }

    void play();
    void pause();
    // Paused at the start.
    void rewind();
    void seek(double seconds);
    void setRate(double rate);
    double position() const;
    double duration() const;

    void setVolume(double linear);
    void setMute(bool mute);

signals:
    void ended();
    // Told before the pipeline shuts down.
    void errorOccurred();
    // The state may have changed, a seek completed or the rate changed.
    void timelineChanged();

private:
    void handle(_GstMessage* message);
    void prerolled();
    void changeState(int state);
    void requestSeek(long long ns);
    void seekNow(long long ns);
    long long positionNs() const;
    void fail();

    _GstElement* m_playbin = nullptr;
    bool m_failed = false;
    int m_target = 0;               // GstState wanted: PAUSED or PLAYING
    bool m_prerolled = false;       // may seek: prerolled, no seek on its way
    bool m_buffering = false;       // a network stream refills its buffer
    long long m_pendingSeekNs = -1; // asked for before it prerolled
    long long m_seekTargetNs = -1;  // a seek on its way
    double m_rate = 1.0;            // asked for
    double m_appliedRate = 1.0;     // of the pipeline's current segment
    mutable long long m_durationNs = -1;
};
