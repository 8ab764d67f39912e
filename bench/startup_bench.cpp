// Start-up time of each program to its first shown window: from the launch
// to the X server's MapNotify for the program's first top-level window (a
// display without a window manager, such as Xvfb). Every run starts from a
// fresh copy of the program folder and a fresh home folder; the programs
// take turns, and each is started once unmeasured first. Median of RUNS; the
// reference is the same measurement for a trivial Qt widget program.
//   startup_bench [RUNS]   (default 10; needs DISPLAY)
#include "benchlaunch.h"
#include "benchstats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <poll.h>
#include <xcb/xcb.h>

namespace {

// Only differences are used, because steady_clock's epoch is unspecified.
double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Shown {
    double at;
    QString title;
};

// Watches the root window for top-level windows being mapped.
class MapWatch {
public:
    // SubstructureNotify on the root delivers a MapNotify for each direct child of the root, that
    // is, each top-level window.
    MapWatch() {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_pidAtom = atom("_NET_WM_PID");
        m_nameAtom = atom("_NET_WM_NAME");
        // The flush puts the event mask in effect before any program is started.
        xcb_flush(m_connection);
        m_ok = true;
    }
    ~MapWatch() { xcb_disconnect(m_connection); }

    bool isValid() const { return m_ok; }

    void drain() {
        // Events queued from earlier runs are thrown away so that waitForWindow sees only events
        // after the next launch.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // The first top-level window of `pid` mapped before `deadline`.
    std::optional<Shown> waitForWindow(qint64 pid, double deadline) {
        const int fd = xcb_get_file_descriptor(m_connection);
        while (now() < deadline) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
            if (!event) {
                pollfd wait{fd, POLLIN, 0};
                // Sleeps until data arrives or the deadline passes, but for at least 1 ms, so that
                // a remainder under 1 ms does not become a 0 ms busy loop.
                poll(&wait, 1, std::max(1, int((deadline - now()) * 1000)));
                continue;
            }
            // The time is taken when the event is read, before the property round trips, so those
            // round trips do not add to the measured start-up.
            const double at = now();
            std::optional<Shown> shown;
            // The high bit of response_type marks events sent by another client; masking it lets
            // those match as well.
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                // Only notifications about children of the root count, and override-redirect
                // windows are skipped.
                if (map->event == m_root && !map->override_redirect &&
                    windowPid(map->window) == pid)
                    shown = Shown{at, title(map->window)};
            }
            std::free(event);
            if (shown)
                return shown;
        }
        return std::nullopt;
    }

private:
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr);
        QByteArray value;
        if (reply)
            value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    qint64 windowPid(xcb_window_t window) {
        const QByteArray value = property(window, m_pidAtom);
        // Windows without a 32-bit _NET_WM_PID get -1 and are not matched to the launched pid.
        if (value.size() < 4)
            return -1;
        uint32_t pid = 0;
        // Format-32 property data comes back in host byte order.
        std::memcpy(&pid, value.constData(), 4);
        return pid;
    }

    QString title(xcb_window_t window) {
        QByteArray name = property(window, m_nameAtom);
        if (name.isEmpty())
            name = property(window, XCB_ATOM_WM_NAME);
        return QString::fromUtf8(name);
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
    xcb_atom_t m_nameAtom = XCB_ATOM_NONE;
    bool m_ok = false;
};

struct Program {
    QString name;
    QString copyFrom; // a program from outside the program folder, copied into it
    std::vector<double> seconds;
    QString title;
    int failures = 0;
};

// One start: the seconds until the first window showed, or nothing.
std::optional<Shown> startOnce(MapWatch& watch, Program& program) {
    // Each start gets a new run folder, so files written by an earlier run do not carry over.
    RunFolder run(BenchBinFolder());
    if (!run.isValid())
        return std::nullopt;
    const QString path = run.program(program.name);
    // The reference program is copied in, so it starts from the same kind of folder as the others.
    if (!program.copyFrom.isEmpty() && !QFile::copy(program.copyFrom, path))
        return std::nullopt;

    QProcess process;
    process.setProcessEnvironment(run.environment());
    process.setWorkingDirectory(run.programFolder());
    process.setStandardOutputFile(run.program(QStringLiteral("output.log")));
    process.setStandardErrorFile(run.program(QStringLiteral("output.log")));
    // The queue is drained right before the launch, so an earlier program's windows cannot match.
    watch.drain();
    // The time is taken before start(), so the cost of the launch itself is measured.
    const double started = now();
    process.start(path, {});
    std::optional<Shown> shown;
    if (process.waitForStarted(5000))
        shown = watch.waitForWindow(process.processId(), started + 10);
    // The time becomes relative to the launch.
    if (shown)
        shown->at -= started;
    // Terminate first, then kill if the program is still running after 3 s, so the next start does
    // not overlap with this one.
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
    if (!shown) {
        QFile log(run.program(QStringLiteral("output.log")));
        // Only the last 2000 bytes of the program's output are printed.
        std::fprintf(stderr, "startup_bench: %s showed no window within 10 s\n%s\n",
                     qPrintable(program.name),
                     log.open(QIODevice::ReadOnly) ? log.readAll().right(2000).constData() : "");
    }
    return shown;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A value that is not a number, or is below 1, becomes 1 run; with no argument there are 10
    // runs.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    MapWatch watch;
    if (!watch.isValid()) {
        std::fprintf(stderr, "startup_bench: no X display (run it under Xvfb)\n");
        return 1;
    }
    std::vector<Program> programs = {
        {QStringLiteral("trivial_window"),
         QDir(BenchBuildFolder()).filePath(QStringLiteral("trivial_window")),
         {},
         {},
         0},
        {QStringLiteral("Sonvela"), {}, {}, {}, 0},
        {QStringLiteral("Sonvex-maker"), {}, {}, {}, 0},
        {QStringLiteral("SONVEX-SETUP"), {}, {}, {}, 0},
    };

    // Warm-up round: one start per program whose results are thrown away.
    for (Program& program : programs)
        startOnce(watch, program);
    // The programs take turns within each run, so a slow stretch of the machine affects all of
    // them alike.
    for (int run = 0; run < runs; ++run) {
        for (Program& program : programs) {
            if (const std::optional<Shown> shown = startOnce(watch, program)) {
                program.seconds.push_back(shown->at);
                program.title = shown->title;
            } else {
                ++program.failures;
            }
        }
    }

    // The ratio is the median divided by this: 450 ms against 150 ms prints 3.00.
    const double reference = median(programs.front().seconds);
    std::printf("Start-up to the first shown window (launch to MapNotify), median of %d runs, "
                "fresh program folder copy and home each run\n",
                runs);
    bool allMet = true;
    for (const Program& program : programs) {
        const double m = median(program.seconds);
        // A program meets the target only with no failed start and a median under 1 s.
        const bool met = program.failures == 0 && m < 1.0;
        // The reference program is reported but does not count toward allMet.
        if (&program != &programs.front())
            allMet = allMet && met;
        std::printf("  %-15s median %4.0f ms  min %4.0f ms  max %4.0f ms  ratio %.2f  "
                    "first window \"%s\"%s%s\n",
                    qPrintable(program.name), m * 1000, percentile(program.seconds, 0) * 1000,
                    maximum(program.seconds) * 1000, m / reference, qPrintable(program.title),
                    program.failures ? "  FAILED STARTS: " : "",
                    program.failures ? qPrintable(QString::number(program.failures)) : "");
    }
    std::printf("  reference: trivial_window (ratio 1.00)\n");
    std::printf("  target each < 1 s: %s\n", allMet ? "met" : "MISSED");
    // Returns 0 even when the target is missed; the verdict is only in the printed text.
    return 0;
}
