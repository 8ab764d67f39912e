// The reference for the player's CPU use: a plain Qt Multimedia program that
// plays a music file and a muted, looping background video stretched over a
// video widget of the player's size and place, in a window of the player's
// size. No lyrics. Qt 6.4's GStreamer back end now and then leaves a video
// that was told to play at its first frame while reporting it playing; a
// once-a-second check starts such a video again, and says so on stderr.
//   plain_playback MUSIC VIDEO
#include <QApplication>
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: plain_playback MUSIC VIDEO\n");
        return 2;
    }

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(650, 567);
    auto* screen = new QVideoWidget(&window);
    screen->setGeometry(40, 32, 569, 409);
    screen->setAspectRatioMode(Qt::IgnoreAspectRatio);

    QAudioOutput videoSound;
    videoSound.setMuted(true);
    QMediaPlayer video;
    video.setAudioOutput(&videoSound);
    video.setVideoOutput(screen);
    video.setLoops(QMediaPlayer::Infinite);
    const QUrl source = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2]));
    video.setSource(source);

    QAudioOutput musicSound;
    musicSound.setVolume(0.5f);
    QMediaPlayer music;
    music.setAudioOutput(&musicSound);
    music.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));

    window.show();
    video.play();
    music.play();

    qint64 lastPosition = -1;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        const qint64 position = video.position();
        if (video.playbackState() == QMediaPlayer::PlayingState && position == lastPosition) {
            std::fprintf(stderr, "plain_playback: the video stood still; started again\n");
            video.setSource(QUrl());
            video.setSource(source);
            video.play();
        }
        lastPosition = position;
    });
    check.start(1000);
    return app.exec();
}
