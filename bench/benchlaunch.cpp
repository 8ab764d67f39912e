/*
 * Builds the throw-away run folder and the environment that points a child program at it. The
 * constructor lays out bin, home/.config, home/.local/share and run inside a temporary directory,
 * copies the program files into bin, and only then marks the folder valid, so program() and
 * environment() are meant for use once isValid() is true. environment() starts from the
 * benchmark's own environment and sends HOME and the XDG folders into the copy.
 */
#include "benchlaunch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

RunFolder::RunFolder(const QString& binFolder) {
    if (!m_dir.isValid())
        return;
    QDir root(m_dir.path());
    if (!root.mkpath(QStringLiteral("bin")) || !root.mkpath(QStringLiteral("home/.config")) ||
        !root.mkpath(QStringLiteral("home/.local/share")) || !root.mkpath(QStringLiteral("run")))
        return;
    // Owner-only access (0700) on the run folder, as XDG_RUNTIME_DIR requires of its directory.
    QFile::setPermissions(root.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QDir source(binFolder);
    const QFileInfoList files = source.entryInfoList(QDir::Files);
    // An empty or missing source folder leaves the run folder invalid, not valid with nothing to
    // run.
    if (files.isEmpty())
        return;
    for (const QFileInfo& file : files) {
        // Any failed copy stops here with m_valid still false.
        if (!QFile::copy(file.filePath(), QDir(programFolder()).filePath(file.fileName())))
            return;
    }
    m_valid = true;
}

QString RunFolder::program(const QString& name) const {
    return QDir(programFolder()).filePath(name);
}

QProcessEnvironment RunFolder::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QDir root(m_dir.path());
    const QString home = root.filePath(QStringLiteral("home"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
    if (!env.contains(QStringLiteral("XDG_CACHE_HOME"))) {
        // One cache for every run of this benchmark process.
        static QTemporaryDir cache;
        env.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
    }
    return env;
}

QString BenchBinFolder() {
    return QStringLiteral(SONVELA_BENCH_BIN_DIR);
}

QString BenchBuildFolder() {
    return QStringLiteral(SONVELA_BENCH_DIR);
}
