#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The media player control as the programs use it: one instance plays one
// media (music or video) named by a path or URL. Positions are seconds.
// Every instance starts with uiMode "full", enableContextMenu true,
// autoStart true, volume 50, mute false, stretchToFit false and
// enableErrorDialogs false.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    enum PlayState { Undefined = 0, Stopped = 1, Paused = 2, Playing = 3 };

    explicit MediaPlayer(QObject* parent = nullptr) : QObject(parent) {}
    ~MediaPlayer() override = default;

    // URL put: opens the media and, with autoStart, plays it at once.
    // An empty text stops the music and leaves the player empty.
    virtual void setURL(const QString& url) = 0;
    virtual QString URL() const = 0;
    virtual void close() = 0;

    // controls.*
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual double currentPosition() const = 0;
    virtual void setCurrentPosition(double seconds) = 0;
    virtual double duration() const = 0;
    // "mm:ss"; empty while nothing is open.
    virtual QString currentPositionString() const = 0;

    // settings.*
    virtual int volume() const = 0;
    virtual void setVolume(int volume) = 0; // 0 to 100, clamped
    virtual bool mute() const = 0;
    virtual void setMute(bool mute) = 0;
    bool autoStart() const { return m_autoStart; }
    void setAutoStart(bool on) { m_autoStart = on; }

    virtual bool stretchToFit() const = 0;
    virtual void setStretchToFit(bool on) = 0;
    virtual bool fullScreen() const = 0;
    virtual void setFullScreen(bool on) = 0;

    virtual int playState() const = 0;

    // Adjustments of the sound, kept across URL puts. The key moves the
    // pitch by semitones; the tempo (percent) changes the speed and keeps
    // the key, so the position advances at rate() times the wall clock;
    // voice removal takes out what is panned to the centre of a stereo
    // recording. Values are clamped to their ranges.
    static constexpr int kMinKey = -6;
    static constexpr int kMaxKey = 6;
    static constexpr int kMinTempo = 50;
    static constexpr int kMaxTempo = 150;
    int key() const { return m_key; }
    void setKey(int semitones);
    int tempo() const { return m_tempo; }
    void setTempo(int percent);
    double rate() const { return m_tempo / 100.0; }
    bool voiceRemoval() const { return m_voiceRemoval; }
    void setVoiceRemoval(bool on);

    QString uiMode() const { return QStringLiteral("full"); }
    bool enableContextMenu() const { return true; }
    bool enableErrorDialogs() const { return false; }

    // The widget that shows the media's pictures; null when the instance
    // has none (an audio-only back end or a test double).
    virtual QWidget* videoWidget() { return nullptr; }

    // Formats seconds as the control does: "mm:ss" (minutes not capped).
    static QString formatPosition(double seconds);

signals:
    void doubleClick();
    void mouseDown(int button);
    // The play state may have changed, the position jumped (a seek, a new
    // medium, the end) or its rate changed: anything timed from the position
    // must be timed again.
    void timelineChanged();

protected:
    // Called after key, tempo or voice removal changed.
    virtual void applyAudioAdjustments() {}

private:
    bool m_autoStart = true;
    int m_key = 0;
    int m_tempo = 100;
    bool m_voiceRemoval = false;
};
