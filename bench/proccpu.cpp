/*
 * Reads the CPU time of processes and threads from /proc stat files and turns clock ticks into
 * seconds. statFields cuts off the bracketed command name so that field offsets stay fixed, and
 * statTicks adds up user and system ticks. descendants walks a parent-to-children map built from
 * every numeric /proc entry. CpuWindow records a process total and a thread snapshot when it is
 * built, merges later thread samples into m_last, and in finish divides the CPU seconds gained by
 * the wall seconds elapsed. Any part that no thread sample explains goes to an ended-threads
 * entry.
 */
#include "proccpu.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <unistd.h>

namespace {

QByteArray readProc(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty array; statFields then finds no ')' and returns
    // no fields.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fields of a stat file after the command name in brackets: [0] is the
// state, [1] the parent, [11] utime, [12] stime, [13] cutime, [14] cstime.
QList<QByteArray> statFields(const QString& path) {
    const QByteArray stat = readProc(path);
    // The command name may itself contain spaces or ')', so the last ')' is searched for;
    // mid(close + 2) skips it and the space after it, so for "12 (a b) S 1 ..." the fields start
    // at "S".
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return {};
    return stat.mid(close + 2).trimmed().split(' ');
}

double ticksToSeconds(qint64 ticks) {
    // The tick rate is read once; at 100 ticks per second, 250 ticks give 2.5 s.
    static const double perSecond = double(sysconf(_SC_CLK_TCK));
    return double(ticks) / perSecond;
}

// Own (and, with `children`, waited-for children's) ticks; -1 when unreadable.
qint64 statTicks(const QString& path, bool children) {
    const QList<QByteArray> fields = statFields(path);
    // Fewer than 15 fields means the file was empty or cut short, and indexes up to [14] would be
    // out of range.
    if (fields.size() < 15)
        return -1;
    qint64 ticks = fields[11].toLongLong() + fields[12].toLongLong();
    if (children)
        ticks += fields[13].toLongLong() + fields[14].toLongLong();
    return ticks;
}

// Every live process that descends from `pid`.
QList<qint64> descendants(qint64 pid) {
    std::multimap<qint64, qint64> byParent;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 child = entry.toLongLong(&number);
        if (!number)
            continue;
        const QList<QByteArray> fields = statFields(QStringLiteral("/proc/%1/stat").arg(child));
        // A process that ended between the listing and the read gives no fields and is skipped.
        if (fields.size() > 1)
            byParent.insert({fields[1].toLongLong(), child});
    }
    QList<qint64> found;
    QList<qint64> parents{pid};
    // Depth-first walk: each child found is pushed back as a parent to expand, so grandchildren
    // and deeper levels are collected too.
    while (!parents.isEmpty()) {
        const qint64 parent = parents.takeLast();
        for (auto [it, end] = byParent.equal_range(parent); it != end; ++it) {
            found << it->second;
            parents << it->second;
        }
    }
    return found;
}

} // namespace

double ProcessCpuSeconds(qint64 pid, bool children) {
    // Only the root process's stat decides success; unreadable descendants are tolerated below.
    const qint64 own = statTicks(QStringLiteral("/proc/%1/stat").arg(pid), children);
    if (own < 0)
        return -1;
    qint64 ticks = own;
    if (children) {
        for (const qint64 child : descendants(pid))
            ticks +=
                std::max<qint64>(0, statTicks(QStringLiteral("/proc/%1/stat").arg(child), true));
    }
    return ticksToSeconds(ticks);
}

std::map<qint64, ThreadCpu> ThreadCpuSeconds(qint64 pid) {
    std::map<qint64, ThreadCpu> threads;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // comm holds the thread's name, which several threads may share.
        const QString name = QString::fromUtf8(readProc(tasks + '/' + tid + "/comm").trimmed());
        const qint64 ticks = statTicks(tasks + '/' + tid + "/stat", false);
        // A thread that ended between the listing and the read is left out.
        if (ticks >= 0)
            threads[tid.toLongLong()] = {name, ticksToSeconds(ticks)};
    }
    return threads;
}

qint64 XServerPid() {
    const QString display = QProcessEnvironment::systemEnvironment().value("DISPLAY");
    // For DISPLAY ":1.0" or "host:1" the number is "1"; without a colon the number is empty and -1
    // is returned.
    const QString number = display.section(':', 1).section('.', 0, 0);
    if (number.isEmpty())
        return -1;
    // contains compares whole arguments, so only an argument exactly equal to ":1" matches, not
    // ":10".
    const QByteArray wanted = ':' + number.toLatin1();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        // cmdline separates arguments with NUL bytes.
        const QList<QByteArray> arguments = readProc("/proc/" + entry + "/cmdline").split('\0');
        if (arguments.isEmpty())
            continue;
        // Only the base name is compared, so "/usr/bin/Xvfb" matches "Xvfb".
        const QByteArray program = arguments.first().mid(arguments.first().lastIndexOf('/') + 1);
        if ((program == "Xvfb" || program == "Xorg" || program == "Xwayland") &&
            arguments.contains(wanted))
            return pid;
    }
    return -1;
}

CpuWindow::CpuWindow(qint64 pid, bool children)
    : m_pid(pid), m_children(children), m_startedAt(std::chrono::steady_clock::now()),
      m_start(ProcessCpuSeconds(pid, children)) {
    // m_last starts as a copy, so a thread that never shows up in a later sample has zero time
    // spent rather than being lost.
    m_first = ThreadCpuSeconds(pid);
    m_last = m_first;
}

void CpuWindow::sampleThreads() {
    // Samples overwrite by tid: a thread that ended keeps its last sampled time, and threads born
    // after construction are added.
    for (const auto& [tid, thread] : ThreadCpuSeconds(m_pid))
        m_last[tid] = thread;
}

CpuWindow::Result CpuWindow::finish() {
    // One last sample first, so the threads still alive count their time up to now.
    sampleThreads();
    const double end = ProcessCpuSeconds(m_pid, m_children);
    Result result;
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - m_startedAt).count();
    // A process that is unreadable at either end, or no elapsed time, leaves ok false and
    // cpuPerSecond 0.
    if (m_start < 0 || end < 0 || result.seconds <= 0)
        return result;
    // For example, 3 CPU seconds gained over 2 wall seconds gives 1.5.
    result.cpuPerSecond = (end - m_start) / result.seconds;
    double counted = 0;
    for (const auto& [tid, thread] : m_last) {
        const auto first = m_first.find(tid);
        // A thread missing from m_first started during the stretch, so all of its time counts.
        const double spent =
            (thread.seconds - (first == m_first.end() ? 0 : first->second.seconds)) /
            result.seconds;
        // Threads that share a name are summed under that name.
        result.byThread[thread.name] += spent;
        counted += spent;
    }
    // Threads that ended between samples, and with `children` the children.
    if (result.cpuPerSecond - counted > 0.0005)
        result.byThread[m_children ? QStringLiteral("(ended threads, children)")
                                   : QStringLiteral("(ended threads)")] +=
            result.cpuPerSecond - counted;
    result.ok = true;
    return result;
}
