#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class MediaPlayer;

// Songs opened together wait here, in order (their drop files' bytes); each
// starts when the music before it comes to its end. Music that is stopped,
// or replaced by another song, does not count as ended.
class SongQueue : public QObject {
    Q_OBJECT
public:
    SongQueue(MediaPlayer& music, std::function<void(const QByteArray&)> start);

    void append(const QList<QByteArray>& songs);
    void clear();
    // The music is being stopped by hand: that stop is no end, and the songs
    // keep waiting for the end of the music played next.
    void stoppingByHand() { m_playing.clear(); }
    qsizetype size() const { return m_waiting.size(); }

private:
    void timelineChanged();

    MediaPlayer& m_music;
    std::function<void(const QByteArray&)> m_start;
    QList<QByteArray> m_waiting;
    QString m_playing; // the music last heard playing; empty when none
};
