// Player CPU use while playing: the real Sonvela program, then the plain
// playback program, each playing the same music and background video; user +
// system CPU seconds per second of playing over 60 s, read from /proc, and
// the threads that spent it.
//   cpu_use_bench [SECONDS]   (needs a display: run under Xvfb)
#include "benchlaunch.h"
#include "benchsong.h"
#include "suite/programfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <functional>
#include <map>
#include <unistd.h>

namespace {

// utime + stime of a /proc stat file, in clock ticks; -1 when unreadable.
qint64 statTicks(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = file.readAll();
    // Fields after the command name in brackets: state is the first, utime
    // the 12th and stime the 13th.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // lastIndexOf is used because the command name can itself hold ')' or spaces; fewer than 13
    // fields means the file was cut short.
    if (fields.size() < 13)
        return -1;
    return fields[11].toLongLong() + fields[12].toLongLong();
}

struct ThreadTicks {
    QString name;
    qint64 ticks = 0;
};

// Threads of `pid` keyed by thread id; a thread that ends between the listing and its reads is
// left out.
std::map<qint64, ThreadTicks> threadTicks(qint64 pid) {
    std::map<qint64, ThreadTicks> threads;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + '/' + tid + QStringLiteral("/comm"));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        const QString name = QString::fromUtf8(comm.readAll().trimmed());
        const qint64 ticks = statTicks(tasks + '/' + tid + QStringLiteral("/stat"));
        if (ticks >= 0)
            threads[tid.toLongLong()] = {name, ticks};
    }
    return threads;
}

// Result of one run; cpuPerSecond and byThread are filled only when ok is true.
struct Usage {
    double cpuPerSecond = 0;
    double seconds = 0;
    std::map<QString, double> byThread; // CPU seconds per second, by thread name
    bool ok = false;
    bool videoStalled = false; // the background video never started
    bool dropFileLeft = false; // the player did not take its song
    QByteArray output;
};

// CPU ticks of the software renderer's threads; -1 when there are none (the
// video is drawn by a graphics card).
qint64 rendererTicks(qint64 pid) {
    qint64 ticks = -1;
    for (const auto& [tid, t] : threadTicks(pid)) {
        // Sums every llvmpipe thread; the max with 0 turns the -1 start into 0 at the first match.
        if (t.name.startsWith(QStringLiteral("llvmpipe")))
            ticks = std::max<qint64>(ticks, 0) + t.ticks;
    }
    return ticks;
}

// Runs `program` for `warmup` seconds, then measures for `seconds`.
Usage measure(const QString& program, const QStringList& arguments, const RunFolder& run,
              double warmup, double seconds) {
    // Ticks per second, the unit of the /proc stat times.
    const double tick = double(sysconf(_SC_CLK_TCK));
    const QString log = run.program(QStringLiteral("output.log"));
    Usage usage;
    QProcess process;
    process.setProcessEnvironment(run.environment());
    process.setWorkingDirectory(run.programFolder());
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The child's output goes to a file in its bin folder and is read back after it stops, so a
    // failure can be shown.
    process.setStandardOutputFile(log);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return usage;
    const qint64 pid = process.processId();
    // Asks the program to end, kills it after 3 s, then reads its log; called on each return after
    // a successful start.
    const auto stop = [&] {
        process.terminate();
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished(3000);
        }
        QFile file(log);
        if (file.open(QIODevice::ReadOnly))
            usage.output = file.readAll();
    };

    // Qt 6.4 now and then leaves the background video standing at its first
    // frame: with a software renderer that shows as a renderer doing nothing.
    QThread::msleep(static_cast<unsigned long>((warmup - 2) * 1000));
    // With a warmup of 5 s the renderer is read at 3 s and at 5 s; unchanged ticks over those 2 s
    // mean a stalled video. With no llvmpipe threads (-1) the check is skipped.
    const qint64 rendered = rendererTicks(pid);
    QThread::msleep(2000);
    if (rendered >= 0 && rendererTicks(pid) == rendered) {
        usage.videoStalled = true;
        stop();
        return usage;
    }

    QElapsedTimer clock;
    clock.start();
    // Whole-process ticks, which also count threads that end mid-measurement; the per-thread maps
    // only see threads alive at some sample.
    const qint64 before = statTicks(QStringLiteral("/proc/%1/stat").arg(pid));
    const std::map<qint64, ThreadTicks> first = threadTicks(pid);
    std::map<qint64, ThreadTicks> last = first;
    while (clock.elapsed() < qint64(seconds * 1000) && process.state() == QProcess::Running) {
        QThread::msleep(250);
        // A thread's latest reading stays after it ends, so its time up to that sample still
        // counts.
        for (const auto& [tid, t] : threadTicks(pid))
            last[tid] = t;
    }
    const qint64 after = statTicks(QStringLiteral("/proc/%1/stat").arg(pid));
    usage.seconds = clock.elapsed() / 1000.0;
    // Read before stop(): a program that ended on its own while measured makes the run fail.
    const bool running = process.state() == QProcess::Running;
    stop();
    if (!running || before < 0 || after < 0)
        return usage;
    // For example 1500 ticks at 100 per second over 60 s gives 0.25 CPU s per s.
    usage.cpuPerSecond = (after - before) / tick / usage.seconds;
    double counted = 0;
    for (const auto& [tid, t] : last) {
        const auto start = first.find(tid);
        // Threads born during the measurement have no first reading and count from zero.
        const double spent =
            (t.ticks - (start == first.end() ? 0 : start->second.ticks)) / tick / usage.seconds;
        usage.byThread[t.name] += spent;
        counted += spent;
    }
    // Ticks the per-thread sums miss, from threads gone before their last sample or spent after
    // the last sample, go under one name; under 0.0005 is dropped.
    if (usage.cpuPerSecond - counted > 0.0005)
        usage.byThread[QStringLiteral("(threads that ended)")] += usage.cpuPerSecond - counted;
    usage.ok = true;
    return usage;
}

// Up to three starts, while the background video stalls at its start.
Usage measureTries(const QString& label, const std::function<bool(RunFolder&)>& prepare,
                   const QString& program, const std::function<QStringList(RunFolder&)>& arguments,
                   double warmup, double seconds, int& stalls) {
    // Each attempt gets a fresh RunFolder; only a stalled video is retried, any other failure
    // returns at once.
    for (int attempt = 0; attempt < 3; ++attempt) {
        RunFolder run(BenchBinFolder());
        if (!prepare(run)) {
            std::fprintf(stderr, "cpu_use_bench: cannot prepare a copy of %s\n",
                         qPrintable(BenchBinFolder()));
            return {};
        }
        // A relative name runs from the copied bin folder; an absolute one, such as plain_playback
        // in the build folder, runs as it is.
        Usage usage = measure(QFileInfo(program).isAbsolute() ? program : run.program(program),
                              arguments(run), run, warmup, seconds);
        // Looked for while `run` still exists; when it goes out of scope its temporary copy is
        // removed.
        usage.dropFileLeft = QFile::exists(ProgramFiles::dropFile(run.programFolder()));
        if (usage.videoStalled) {
            ++stalls;
            continue;
        }
        if (!usage.ok)
            std::fprintf(stderr, "cpu_use_bench: %s stopped while playing; its output:\n%s\n",
                         qPrintable(label), usage.output.right(2000).constData());
        return usage;
    }
    std::fprintf(stderr, "cpu_use_bench: the background video of %s never started\n",
                 qPrintable(label));
    // An empty Usage has ok false, so main reports a failure.
    return {};
}

void printUsage(const char* label, const Usage& usage) {
    std::printf("  %-16s %.3f CPU s per s over %.1f s\n", label, usage.cpuPerSecond, usage.seconds);
    std::vector<std::pair<double, QString>> threads;
    for (const auto& [name, spent] : usage.byThread)
        threads.push_back({spent, name});
    // Sorting the pairs in reverse lists the threads that spent most first; names only break ties.
    std::sort(threads.rbegin(), threads.rend());
    for (const auto& [spent, name] : threads) {
        // Threads under 0.001 CPU s per s are not listed.
        if (spent >= 0.001)
            std::printf("      %-22s %.3f\n", qPrintable(name), spent);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // At least one second; an argument that is not a number reads as 0 and becomes 1.
    const double seconds = argc > 1 ? std::max(1.0, QByteArray(argv[1]).toDouble()) : 60.0;
    const double warmup = 5.0;
    const BenchSong song = BenchSong::make();
    // The music must cover start-up, measurement and one second more: the default 60 s needs at
    // least 66 s of music.
    if (song.musicSeconds < warmup + seconds + 1) {
        std::fprintf(stderr, "cpu_use_bench: the song is shorter than the measurement\n");
        return 2;
    }
    const QString plain = QDir(BenchBuildFolder()).filePath(QStringLiteral("plain_playback"));
    const QString music = QStringLiteral("bench-song.wav");

    // withMusic writes only the WAV, for plain_playback, which takes its files as arguments;
    // withSong adds the drop file the player reads instead.
    const auto withMusic = [&](RunFolder& run) {
        return run.isValid() && WriteToneWav(run.program(music), song.musicSeconds);
    };
    const auto withSong = [&](RunFolder& run) {
        QFile drop(ProgramFiles::dropFile(run.programFolder()));
        return withMusic(run) && drop.open(QIODevice::WriteOnly) &&
               drop.write(song.dropFile(run.program(music))) > 0;
    };
    const auto plainArguments = [&](RunFolder& run) {
        return QStringList{run.program(music), ProgramFiles::defaultVideo(run.programFolder())};
    };
    const auto noArguments = [](RunFolder&) { return QStringList(); };

    // An unmeasured start fills the GStreamer registry and shader caches.
    int unused = 0;
    // Warmup 2.5 s leaves 0.5 s before the stall check and measures 0.5 s; the result and its
    // stall count are thrown away.
    measureTries(QStringLiteral("plain_playback"), withMusic, plain, plainArguments, 2.5, 0.5,
                 unused);

    int playerStalls = 0;
    int plainStalls = 0;
    const Usage player =
        measureTries(QStringLiteral("Sonvela"), withSong, QStringLiteral("Sonvela"), noArguments,
                     warmup, seconds, playerStalls);
    const Usage reference = measureTries(QStringLiteral("plain_playback"), withMusic, plain,
                                         plainArguments, warmup, seconds, plainStalls);

    std::printf("Player CPU use while playing (user + system, after %.0f s of start-up), "
                "%d lyric lines, same music and background video\n",
                warmup, int(song.lines.size()) - 1);
    printUsage("Sonvela", player);
    printUsage("plain_playback", reference);
    std::printf("  starts redone because the background video stood still: Sonvela %d, "
                "plain_playback %d; plain_playback restarted its video %d times while "
                "measured\n",
                playerStalls, plainStalls, int(reference.output.count("stood still")));
    if (player.dropFileLeft)
        std::printf("  the player did not take its drop file: no song was playing\n");
    // The ratio is given only when both runs succeeded and the player really played its song.
    if (!player.ok || !reference.ok || player.dropFileLeft)
        return 1;
    // For example 0.30 against 0.25 gives 1.20, within the 1.5 target; a missed target still
    // returns 0.
    const double ratio = player.cpuPerSecond / reference.cpuPerSecond;
    std::printf("  ratio Sonvela / plain_playback: %.2f\n", ratio);
    std::printf("  target ratio <= 1.5: %s\n", ratio <= 1.5 ? "met" : "MISSED");
    return 0;
}
