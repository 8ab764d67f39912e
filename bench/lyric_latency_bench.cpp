// Lyric switch latency with the real media back end: the player's window and
// rules play a 200-line song over a generated WAV. For every lyric line: the
// time from the music position passing the line's start to the first paint
// of the display labels showing that line. The position is read on a timer
// of the benchmark's own, every millisecond, whatever the player's display
// timer does.
//   lyric_latency_bench [PROGRAM_FOLDER]   (default: the build's bin folder)
// The back end is the player program's, named once in bench/CMakeLists.txt.
#include "benchlaunch.h"
#include "benchsong.h"
#include "benchstats.h"
#include "common/olecolor.h"
#include "media/mediaplayer.h"
#include BENCH_MEDIA_HEADER
#include "player/mainwindow.h"
#include "suite/programfiles.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

using BenchMediaPlayer = BENCH_MEDIA_PLAYER;
const char* const kMediaPlayerName = BENCH_MEDIA_PLAYER_NAME;

// How often the benchmark reads the music position.
constexpr int kSampleIntervalMs = 1;

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct LabelState {
    QString text;
    QColor color;
    bool operator==(const LabelState&) const = default;
};
using Screen = std::array<LabelState, 2>;

LabelState stateOf(const QLabel* label) {
    return {label->text(), label->palette().color(QPalette::WindowText)};
}

// The window, telling of every write to its display labels.
class ProbedWindow : public MainWindow {
public:
    using MainWindow::MainWindow;
    std::function<void()> onLineWrite;

    void setLineText(Line line, const QString& text) override {
        MainWindow::setLineText(line, text);
        if (onLineWrite)
            onLineWrite();
    }
    void setLineColor(Line line, qint32 color) override {
        MainWindow::setLineColor(line, color);
        if (onLineWrite)
            onLineWrite();
    }
};

// Records music position samples every millisecond, the moment each line's
// screen is written and the moment it is first painted.
class Probe : public QObject {
public:
    Probe(const BenchSong& song, ProbedWindow& window, MediaPlayer& music)
        : m_song(song), m_window(window), m_music(music),
          m_upper(window.findChild<QLabel*>(QStringLiteral("dong1"))),
          m_lower(window.findChild<QLabel*>(QStringLiteral("dong2"))),
          lyricLines(int(song.lines.size()) - 1), setAt(lyricLines + 1, std::nan("")),
          paintAt(lyricLines + 1, std::nan("")) {
        m_upper->installEventFilter(this);
        m_lower->installEventFilter(this);
        window.onLineWrite = [this] {
            const Screen shown{stateOf(m_upper), stateOf(m_lower)};
            advance(m_nextSet, setAt, shown, now());
        };
        m_sampler.setTimerType(Qt::PreciseTimer);
        m_sampler.setInterval(kSampleIntervalMs);
        connect(&m_sampler, &QTimer::timeout, this, [this] {
            const double before = now();
            const double position = m_music.currentPosition();
            const double after = now();
            samples.push_back({(before + after) / 2, position});
            readCosts.push_back((after - before) * 1e6);
        });
        m_sampler.start();
    }

    // The screen that shows lyric line k as the line being sung.
    Screen expected(int k) const {
        const PlayerSettings& settings = m_window.core().settings();
        const QColor active = OleColorToQColor(settings.activeColor);
        const QColor inactive = OleColorToQColor(settings.inactiveColor.value());
        const bool odd = k % 2 == 1;
        return {LabelState{m_song.lyric(odd ? k : k + 1), odd ? active : inactive},
                LabelState{m_song.lyric(odd ? k + 1 : k), odd ? inactive : active}};
    }

    struct Sample {
        double wall;
        double position;
    };

    const BenchSong& m_song;
    ProbedWindow& m_window;
    MediaPlayer& m_music;
    QLabel* const m_upper; // the display labels dong1 and dong2
    QLabel* const m_lower;
    const int lyricLines;
    std::vector<Sample> samples;
    std::vector<double> readCosts; // microseconds each position read took
    std::vector<double> setAt;
    std::vector<double> paintAt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const double t = now();
            if (watched == m_upper)
                m_painted[0] = stateOf(m_upper);
            else if (watched == m_lower)
                m_painted[1] = stateOf(m_lower);
            advance(m_nextPaint, paintAt, m_painted, t);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A screen can skip a line (two lines inside one tick): a few lines
    // ahead are looked for too, and a skipped line stays unmeasured.
    void advance(int& next, std::vector<double>& at, const Screen& screen, double t) {
        for (int k = next; k <= lyricLines && k < next + 4; ++k) {
            if (screen == expected(k)) {
                at[size_t(k)] = t;
                next = k + 1;
                return;
            }
        }
    }

    QTimer m_sampler;
    int m_nextSet = 1;
    int m_nextPaint = 1;
    Screen m_painted;
};

// The wall time at which the music position reached `time`: a least-squares
// line through the samples that first read each new position value (the
// freshest reads), within a second either side.
struct Crossing {
    double wall = std::nan("");
    double rmsMs = std::nan(""); // residual of the fit
    double rate = std::nan("");  // position seconds per wall second
};

Crossing crossingTime(const std::vector<Probe::Sample>& fresh, double time) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    std::vector<Probe::Sample> near;
    for (const Probe::Sample& s : fresh) {
        if (std::abs(s.position - time) > 1.0)
            continue;
        near.push_back(s);
        n += 1;
        sx += s.position;
        sy += s.wall;
        sxx += s.position * s.position;
        sxy += s.position * s.wall;
    }
    Crossing c;
    if (n < 20)
        return c;
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double intercept = (sy - slope * sx) / n;
    double squares = 0;
    for (const Probe::Sample& s : near) {
        const double r = s.wall - (intercept + slope * s.position);
        squares += r * r;
    }
    c.wall = intercept + slope * time;
    c.rmsMs = std::sqrt(squares / n) * 1000;
    c.rate = 1 / slope;
    return c;
}

void printFigure(const char* what, const std::vector<double>& ms) {
    std::printf("  %-34s median %6.2f ms   p99 %6.2f ms   max %6.2f ms   (n=%zu)\n", what,
                median(ms), percentile(ms, 99), maximum(ms), ms.size());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString bin = argc > 1 ? QString::fromLocal8Bit(argv[1]) : BenchBinFolder();

    // A program folder of its own: fonts, default video, music and song.
    QTemporaryDir folder;
    const QStringList shipped = ProgramFiles::fonts(bin) << ProgramFiles::defaultVideo(bin);
    for (const QString& file : shipped)
        QFile::copy(file, folder.filePath(QFileInfo(file).fileName()));
    if (!QFile::exists(ProgramFiles::defaultVideo(folder.path()))) {
        std::fprintf(stderr, "lyric_latency_bench: no sonvela.wav in %s\n", qPrintable(bin));
        return 1;
    }
    const BenchSong song = BenchSong::make();
    const QString music = folder.filePath("bench-song.wav");
    QFile drop(ProgramFiles::dropFile(folder.path()));
    if (!WriteToneWav(music, song.musicSeconds) || !drop.open(QIODevice::WriteOnly) ||
        drop.write(song.dropFile(music)) < 0) {
        std::fprintf(stderr, "lyric_latency_bench: cannot write the song\n");
        return 1;
    }
    drop.close();

    BenchMediaPlayer musicPlayer(false, nullptr);
    BenchMediaPlayer videoPlayer(true, nullptr);
    ProbedWindow window(folder.path(), musicPlayer, videoPlayer);
    Probe probe(song, window, musicPlayer);
    window.start();
    window.show();

    // Qt 6.4 now and then leaves the background video standing at its first
    // frame while it reads playing; the bench starts such a video again, so
    // the lines are always measured with a video playing.
    int videoRestarts = 0;
    double lastVideoPosition = -1;
    QTimer videoCheck;
    QObject::connect(&videoCheck, &QTimer::timeout, [&] {
        const double position = videoPlayer.currentPosition();
        if (videoPlayer.playState() == MediaPlayer::Playing && position == lastVideoPosition) {
            ++videoRestarts;
            videoPlayer.setURL(videoPlayer.URL());
        }
        lastVideoPosition = position;
    });
    videoCheck.start(1000);

    // Until the last line has been sung, or the music stops or stalls.
    const double started = now();
    QTimer watch;
    bool stalled = false;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const double elapsed = now() - started;
        if (musicPlayer.currentPosition() > song.times.last() + 0.5)
            app.quit();
        else if (elapsed > song.musicSeconds + 20 ||
                 (elapsed > 10 && musicPlayer.playState() != MediaPlayer::Playing)) {
            stalled = true;
            app.quit();
        }
    });
    watch.start(100);
    app.exec();

    // Fresh reads: the first sample of each new position value.
    std::vector<Probe::Sample> fresh;
    std::vector<double> steps;
    size_t repeats = 0;
    for (size_t i = 0; i < probe.samples.size(); ++i) {
        const Probe::Sample& s = probe.samples[i];
        if (i > 0 && s.position == probe.samples[i - 1].position) {
            ++repeats;
            continue;
        }
        if (i > 0 && s.position > probe.samples[i - 1].position)
            steps.push_back((s.position - probe.samples[i - 1].position) * 1000);
        fresh.push_back(s);
    }
    // Sampler intervals while the lyric lines play: the gaps show the main
    // thread held up (drawing video frames, for one).
    std::vector<double> gaps;
    for (size_t i = 1; i < probe.samples.size(); ++i) {
        const double position = probe.samples[i].position;
        if (position > song.times[1] - 1 && position < song.times.last() + 0.5)
            gaps.push_back((probe.samples[i].wall - probe.samples[i - 1].wall) * 1000);
    }

    std::vector<double> painted, written, residuals, rates;
    int missed = 0;
    for (int k = 1; k <= probe.lyricLines; ++k) {
        const Crossing c = crossingTime(fresh, song.times[k]);
        if (std::isnan(c.wall) || std::isnan(probe.paintAt[size_t(k)])) {
            ++missed;
            continue;
        }
        painted.push_back((probe.paintAt[size_t(k)] - c.wall) * 1000);
        if (!std::isnan(probe.setAt[size_t(k)]))
            written.push_back((probe.setAt[size_t(k)] - c.wall) * 1000);
        residuals.push_back(c.rmsMs);
        rates.push_back(c.rate);
    }

    const double granularity = median(steps);
    const double p99 = percentile(painted, 99);
    std::printf("Lyric switch latency: real back end (%s), %d lyric lines over %.1f s of WAV, "
                "platform %s\n",
                kMediaPlayerName, probe.lyricLines, song.musicSeconds,
                qPrintable(QApplication::platformName()));
    printFigure("line start -> labels painted:", painted);
    printFigure("line start -> labels written:", written);
    std::printf("  lines not measured (skipped or no position samples): %d%s\n", missed,
                stalled ? "   (the music stopped or stalled before the end)" : "");
    std::printf("  reference, position read granularity: median step %.2f ms between distinct "
                "reads (%zu of %zu reads repeated the previous value)\n",
                granularity, repeats, probe.samples.size());
    std::printf("  background video started again by the bench (it stood still): %d times\n",
                videoRestarts);
    std::printf("  position reads (every %d ms) while the lines play: interval median %.3f ms, "
                "p99 %.3f ms, max %.1f ms; a read takes median %.0f us, p99 %.0f us\n",
                kSampleIntervalMs, median(gaps), percentile(gaps, 99), maximum(gaps),
                median(probe.readCosts), percentile(probe.readCosts, 99));
    const auto late = std::count_if(gaps.begin(), gaps.end(), [](double ms) { return ms > 3; });
    std::printf("  position reads more than 3 ms apart (main thread held up): %.1f per second "
                "of playing\n",
                double(late) / (song.times.last() - song.times[1] + 1));
    std::printf("  position fit: rms residual median %.3f ms, rate median %.5f\n",
                median(residuals), median(rates));
    std::printf("  ratio p99 / position granularity: %.2f\n", p99 / granularity);
    std::printf("  target p99 <= 3 ms: %s\n",
                !painted.empty() && missed == 0 && p99 <= 3 ? "met" : "MISSED");
    return stalled || painted.empty() ? 1 : 0;
}
