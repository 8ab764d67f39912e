#pragma once

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <map>

// CPU time that processes spend, read from /proc, in seconds.

// User + system time of process `pid`; with `children`, also that of its
// children that ended and were waited for, and of its live descendants.
// Negative when the process cannot be read.
double ProcessCpuSeconds(qint64 pid, bool children = false);

// User + system time of each thread of `pid`, by thread id.
struct ThreadCpu {
    QString name;
    double seconds = 0;
};
std::map<qint64, ThreadCpu> ThreadCpuSeconds(qint64 pid);

// The X server process that serves DISPLAY (an Xvfb, Xorg or Xwayland whose
// command line names the display); -1 when none is found.
qint64 XServerPid();

// The CPU a process spends over a stretch of time: user + system seconds per
// second of wall time, and by which of its threads. Threads are sampled now
// and then, so that those that end before the stretch does are counted too.
class CpuWindow {
public:
    // Starts the stretch.
    CpuWindow(qint64 pid, bool children);

    void sampleThreads();

    struct Result {
        bool ok = false; // the process was there from start to finish
        double seconds = 0;
        double cpuPerSecond = 0;
        std::map<QString, double> byThread; // CPU s per s, by thread name
    };
    // Ends the stretch.
    Result finish();

private:
    qint64 m_pid;
    bool m_children;
    std::chrono::steady_clock::time_point m_startedAt;
    double m_start;
    std::map<qint64, ThreadCpu> m_first;
    std::map<qint64, ThreadCpu> m_last;
};
