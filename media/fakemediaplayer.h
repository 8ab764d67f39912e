#pragma once

#include "media/mediaplayer.h"

#include <QStringList>

// Scriptable test double: the test sets the position and play state, and
// reads back every call the code under test made, in order.
class FakeMediaPlayer : public MediaPlayer {
    Q_OBJECT
public:
    explicit FakeMediaPlayer(QObject* parent = nullptr) : MediaPlayer(parent) {}

    void setURL(const QString& url) override;
    QString URL() const override { return m_url; }
    void close() override;

    void play() override;
    void stop() override;
    void pause() override;
    double currentPosition() const override {
        const double position = m_position;
        m_position += m_advancePerRead;
        return position;
    }
    void setCurrentPosition(double seconds) override;
    double duration() const override { return m_duration; }
    QString currentPositionString() const override;

    int volume() const override { return m_volume; }
    void setVolume(int volume) override;
    bool mute() const override { return m_mute; }
    void setMute(bool mute) override;
    bool stretchToFit() const override { return m_stretch; }
    void setStretchToFit(bool on) override;
    bool fullScreen() const override { return m_fullScreen; }
    void setFullScreen(bool on) override;
    int playState() const override { return m_state; }

    // Script the control from a test.
    void setPosition(double seconds) { m_position = seconds; }
    // Music that moves on between two readings of its position.
    void setAdvancePerRead(double seconds) { m_advancePerRead = seconds; }
    void setDuration(double seconds) { m_duration = seconds; }
    // Also tells listeners, as a back end does when its state changes.
    void setPlayState(int state);
    void emitDoubleClick() { emit doubleClick(); }
    void emitMouseDown(int button = 1) { emit mouseDown(button); }

    // Every operation called, as "name" or "name=value", in order.
    QStringList calls;
    int countOf(const QString& name) const;

protected:
    void applyAudioAdjustments() override;

private:
    QString m_url;
    mutable double m_position = 0;
    double m_advancePerRead = 0;
    double m_duration = 0;
    int m_state = Undefined;
    int m_volume = 50;
    bool m_mute = false;
    bool m_stretch = false;
    bool m_fullScreen = false;
};
