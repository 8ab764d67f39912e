// Player CPU use against mpv's on the same media: the real Sonvela program
// takes a song from its drop file and plays it (the music, the looping
// default background video, a lyric line a second); then mpv plays the same
// music with the same video looping and the same lines as LRC subtitles, in
// a window the size of the player's video. Both on the same X display, each
// measured over the same stretch after the same start-up: user + system CPU
// seconds per second from /proc, children included, and the ratio.
//   mpv_ratio_bench [SECONDS]   (default $CPU_SECONDS, else 60; needs DISPLAY)
// $MPV names the mpv program (default: mpv on the PATH).
#include "benchlaunch.h"
#include "benchsong.h"
#include "proccpu.h"
#include "screengrab.h"
#include "songdata/tcvn3.h"
#include "suite/programfiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double kWarmupSeconds = 5;
constexpr double kLineSeconds = 1; // one lyric line a second
// The player's background video area, which mpv's window matches.
constexpr int kVideoWidth = 569;
constexpr int kVideoHeight = 409;
// Screen pixels that must change in half a second for a video to count as
// moving: a fifth of the video area. The player's lyric lines, time and
// animation alone change far fewer.
constexpr qsizetype kMovingPixels = kVideoWidth * kVideoHeight / 5;
constexpr int kMotionWindowMs = 500;

// Title at 2 s, then a line a second until two seconds before the end.
BenchSong OneLineASecond(double musicSeconds) {
    BenchSong song;
    song.times << 2.0;
    song.lines << "2.000000 </Title>";
    int k = 1;
    for (double time = 3.0; time <= musicSeconds - 2; time += kLineSeconds, ++k) {
        const QString text = QStringLiteral("Chiều về trên bến sông quê, câu %1").arg(k);
        song.times << time;
        song.lines << QByteArray::number(time, 'f', 6) + ' ' + Tcvn3::fromUnicode(text);
    }
    song.musicSeconds = musicSeconds;
    return song;
}

// The same lines as mpv's subtitles: LRC, UTF-8, the title first.
QByteArray LrcFile(const BenchSong& song) {
    QByteArray lrc;
    for (int k = 0; k < song.times.size(); ++k) {
        const int centis = int(std::lround(song.times[k] * 100));
        const QString text = k == 0 ? QStringLiteral("Câu hát đo") : song.lyric(k);
        lrc += QStringLiteral("[%1:%2.%3]%4\n")
                   .arg(centis / 6000, 2, 10, QChar('0'))
                   .arg(centis / 100 % 60, 2, 10, QChar('0'))
                   .arg(centis % 100, 2, 10, QChar('0'))
                   .arg(text)
                   .toUtf8();
    }
    return lrc;
}

// mpv's video: the file played again and again (an EDL list of the whole
// file, enough times for a video of a second or more), so it loops under the
// external music as the player's background video does.
QString LoopedVideo(const QString& video, double seconds) {
    QString edl = QStringLiteral("edl://");
    for (int i = 0; i < int(std::ceil(seconds)); ++i)
        edl += QStringLiteral("%%1%%2;").arg(video.toUtf8().size()).arg(video);
    return edl;
}

QStringList MpvArguments(const QString& music, const QString& video, const QString& lrc,
                         double seconds) {
    return {QStringLiteral("--no-config"),
            QStringLiteral("--no-terminal"),
            QStringLiteral("--vo=x11"),
            QStringLiteral("--ao=null"),
            QStringLiteral("--geometry=%1x%2+0+0").arg(kVideoWidth).arg(kVideoHeight),
            QStringLiteral("--no-keepaspect"),
            QStringLiteral("--audio-file=") + music,
            QStringLiteral("--sub-file=") + lrc,
            LoopedVideo(video, seconds)};
}

struct Usage {
    bool ok = false;
    CpuWindow::Result own;     // the program and its children
    CpuWindow::Result xServer; // the X server over the same stretch
    qsizetype movingBefore = -1;
    qsizetype movingAfter = -1;
    bool dropFileLeft = false; // the player did not take its song
    QByteArray output;
};

// Starts `program` in `run`, lets it play for the start-up, then measures.
Usage Measure(const QString& program, const QStringList& arguments, const RunFolder& run,
              double seconds, ScreenGrabber& screen) {
    Usage usage;
    const QString log = run.program(QStringLiteral("output.log"));
    QProcess process;
    process.setProcessEnvironment(run.environment());
    process.setWorkingDirectory(run.programFolder());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(log);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return usage;
    const qint64 pid = process.processId();

    QThread::msleep(static_cast<unsigned long>(kWarmupSeconds * 1000 - kMotionWindowMs));
    usage.movingBefore = screen.changedPixels(kMotionWindowMs);
    const qint64 xPid = XServerPid();
    CpuWindow own(pid, true);
    CpuWindow xServer(xPid, false);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < qint64(seconds * 1000) && process.state() == QProcess::Running) {
        QThread::msleep(250);
        own.sampleThreads();
    }
    usage.own = own.finish();
    usage.xServer = xServer.finish();
    usage.movingAfter = screen.changedPixels(kMotionWindowMs);
    usage.ok = usage.own.ok && process.state() == QProcess::Running;

    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
    QFile file(log);
    if (file.open(QIODevice::ReadOnly))
        usage.output = file.readAll();
    usage.dropFileLeft = QFile::exists(ProgramFiles::dropFile(run.programFolder()));
    return usage;
}

bool Moving(const Usage& usage) {
    return usage.movingBefore >= kMovingPixels && usage.movingAfter >= kMovingPixels;
}

// Up to three starts, while the video stands still (Qt 6.4 now and then
// leaves a video at its first frame while it reads playing).
// `prepare` readies a run folder and gives the program to start in it.
Usage MeasureTries(const char* label, const std::function<QString(RunFolder&)>& prepare,
                   const std::function<QStringList(RunFolder&)>& arguments, double seconds,
                   ScreenGrabber& screen, int& stalls) {
    Usage usage;
    for (int attempt = 0; attempt < 3; ++attempt) {
        RunFolder run(BenchBinFolder());
        const QString executable = prepare(run);
        if (executable.isEmpty()) {
            std::fprintf(stderr, "mpv_ratio_bench: cannot prepare a copy of %s\n",
                         qPrintable(BenchBinFolder()));
            return {};
        }
        usage = Measure(executable, arguments(run), run, seconds, screen);
        if (!usage.ok) {
            std::fprintf(stderr, "mpv_ratio_bench: %s stopped while playing; its output:\n%s\n",
                         label, usage.output.right(2000).constData());
            return usage;
        }
        if (Moving(usage))
            return usage;
        ++stalls;
    }
    std::fprintf(stderr, "mpv_ratio_bench: the video of %s stood still in every start\n", label);
    usage.ok = false;
    return usage;
}

void PrintUsage(const char* label, const Usage& usage) {
    std::printf("  %-8s %.3f CPU s per s over %.1f s (X server meanwhile: %s); screen "
                "pixels changing in %d ms: %lld at the start, %lld at the end\n",
                label, usage.own.cpuPerSecond, usage.own.seconds,
                usage.xServer.ok ? qPrintable(QString::number(usage.xServer.cpuPerSecond, 'f', 3))
                                 : "not found",
                kMotionWindowMs, qlonglong(usage.movingBefore), qlonglong(usage.movingAfter));
    std::vector<std::pair<double, QString>> threads;
    for (const auto& [name, spent] : usage.own.byThread)
        threads.push_back({spent, name});
    std::sort(threads.rbegin(), threads.rend());
    for (const auto& [spent, name] : threads) {
        if (spent >= 0.002)
            std::printf("      %-26s %.3f\n", qPrintable(name), spent);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QByteArray given = argc > 1 ? QByteArray(argv[1]) : qgetenv("CPU_SECONDS");
    const double seconds = given.isEmpty() ? 60.0 : std::max(1.0, given.toDouble());
    const QString mpv = qEnvironmentVariableIsSet("MPV")
                            ? qEnvironmentVariable("MPV")
                            : QStandardPaths::findExecutable(QStringLiteral("mpv"));
    if (mpv.isEmpty()) {
        std::fprintf(stderr, "mpv_ratio_bench: mpv is not installed (or set MPV)\n");
        return 2;
    }
    ScreenGrabber screen;
    if (!screen.isValid() || screen.grab().isEmpty()) {
        std::fprintf(stderr, "mpv_ratio_bench: cannot grab the screen of DISPLAY\n");
        return 2;
    }

    // One music file and one subtitle file for both; the video is each run
    // folder's copy of the build's default background video.
    QTemporaryDir media;
    const BenchSong song =
        OneLineASecond(kWarmupSeconds + seconds + 2 * kMotionWindowMs / 1000.0 + 3);
    const QString music = media.filePath(QStringLiteral("bench-song.wav"));
    const QString lrc = media.filePath(QStringLiteral("song.lrc"));
    QFile subtitles(lrc);
    if (!media.isValid() || !WriteToneWav(music, song.musicSeconds) ||
        !subtitles.open(QIODevice::WriteOnly) || subtitles.write(LrcFile(song)) < 0) {
        std::fprintf(stderr, "mpv_ratio_bench: cannot write the media\n");
        return 1;
    }
    subtitles.close();

    const auto player = [&](RunFolder& run) {
        QFile drop(ProgramFiles::dropFile(run.programFolder()));
        const bool ready = run.isValid() && drop.open(QIODevice::WriteOnly) &&
                           drop.write(song.dropFile(music)) > 0;
        return ready ? run.program(QStringLiteral("Sonvela")) : QString();
    };
    const auto noArguments = [](RunFolder&) { return QStringList(); };
    const auto mpvProgram = [&](RunFolder& run) { return run.isValid() ? mpv : QString(); };
    const auto mpvArguments = [&](RunFolder& run) {
        return MpvArguments(music, ProgramFiles::defaultVideo(run.programFolder()), lrc,
                            song.musicSeconds);
    };

    // An unmeasured start fills the GStreamer registry and shader caches.
    {
        RunFolder warm(BenchBinFolder());
        Measure(player(warm), {}, warm, 0.5, screen);
    }

    int playerStalls = 0;
    int mpvStalls = 0;
    const Usage ours = MeasureTries("Sonvela", player, noArguments, seconds, screen, playerStalls);
    const Usage reference =
        MeasureTries("mpv", mpvProgram, mpvArguments, seconds, screen, mpvStalls);

    std::printf("Player CPU use against mpv (user + system, children included, after %.0f s "
                "of start-up): same music, looping background video and %d lyric lines, one a "
                "second, on the same X display\n",
                kWarmupSeconds, int(song.lines.size()) - 1);
    PrintUsage("Sonvela", ours);
    PrintUsage("mpv", reference);
    std::printf("  mpv command: %s %s   (VIDEO the default background video; the edl:// entry "
                "%d times)\n",
                qPrintable(mpv),
                qPrintable(MpvArguments(music, QStringLiteral("VIDEO"), lrc, 1)
                               .join(' ')
                               .replace(media.path(), QStringLiteral("MEDIA"))),
                int(std::ceil(song.musicSeconds)));
    std::printf("  starts redone because the video stood still: Sonvela %d, mpv %d\n", playerStalls,
                mpvStalls);
    if (ours.dropFileLeft)
        std::printf("  the player did not take its drop file: no song was playing\n");
    if (!ours.ok || !reference.ok || ours.dropFileLeft)
        return 1;
    const double ratio = ours.own.cpuPerSecond / reference.own.cpuPerSecond;
    std::printf("  ratio Sonvela / mpv: %.2f\n", ratio);
    if (ours.xServer.ok && reference.xServer.ok)
        std::printf("  ratio with the X server's CPU added to each: %.2f\n",
                    (ours.own.cpuPerSecond + ours.xServer.cpuPerSecond) /
                        (reference.own.cpuPerSecond + reference.xServer.cpuPerSecond));
    std::printf("  target ratio <= 1.5: %s\n", ratio <= 1.5 ? "met" : "MISSED");
    return 0;
}
