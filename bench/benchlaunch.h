#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A throw-away place to run one of our programs: a copy of the program
// folder and a home folder of its own (settings, data and runtime folders
// inside it), so nothing outside the copy is touched. The cache folder is
// the caller's XDG_CACHE_HOME, or else one for the whole benchmark process,
// so the GStreamer registry and shader caches stay warm from run to run, as
// on a user's machine.
class RunFolder {
public:
    // Copies every file of `binFolder` (not its subfolders).
    explicit RunFolder(const QString& binFolder);

    bool isValid() const { return m_valid; }
    QString programFolder() const { return m_dir.filePath(QStringLiteral("bin")); }
    QString program(const QString& name) const;
    QProcessEnvironment environment() const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

// The default places, fixed when the benchmarks are built.
QString BenchBinFolder();   // the programs and shipped files
QString BenchBuildFolder(); // the benchmarks themselves
