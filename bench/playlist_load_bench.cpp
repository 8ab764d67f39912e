// The playlist window's load for an archive of 10,000 songs in 100
// subfolders: the player's Open-playlist step (the archive search, the
// sorted list filled into the window, the window shown and painted), timed
// from the call to the end of the list's first paint. The reference is a
// plain QDirIterator listing of the same tree.
//   playlist_load_bench [REPEATS]   (default 7)
#include "benchstats.h"
#include "media/fakemediaplayer.h"
#include "player/mainwindow.h"
#include "player/playlistwindow.h"
#include "player/songfiles.h"
#include "songdata/songrecord.h"
#include "suite/programfiles.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {

constexpr int Folders = 100;
constexpr int SongsPerFolder = 100;

double now() {
    // Seconds on the steady clock from an unspecified epoch, so only the difference of two
    // readings means anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// 100 subfolders of 100 archive files each, named as the player names them.
bool makeArchive(const QString& archive) {
    // Every file gets this same record; the songs differ only in their folder and file names.
    const QByteArray record =
        EscapeSongRecord(BuildSongRecord("C\xA9u h\xB8t", "Sonvela", {"5.000000 </Title>"}));
    for (int f = 0; f < Folders; ++f) {
        // Folder numbers are zero-padded to three digits, e.g. folder 7 becomes "Tập 007", so text
        // order matches number order.
        const QString folder = QStringLiteral("%1/Tập %2").arg(archive).arg(f, 3, 10, QChar('0'));
        if (!QDir().mkpath(folder))
            return false;
        for (int s = 0; s < SongsPerFolder; ++s) {
            // Song numbers run on across folders: song 3 of folder 7 is 7 × 100 + 3 = 703, written
            // "Câu hát 00703.dat", so all 10,000 names are distinct.
            QFile song(QStringLiteral("%1/Câu hát %2.dat")
                           .arg(folder)
                           .arg(f * SongsPerFolder + s, 5, 10, QChar('0')));
            // The first file that cannot be opened or written stops the build; main then exits
            // with 1.
            if (!song.open(QIODevice::WriteOnly) || song.write(record + "\r\n/m.mid\r\n") < 0)
                return false;
        }
    }
    return true;
}

// Notes when the playlist's list has been painted.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    // A paint counts only when it reaches the viewport of a QListWidget whose window is a
    // PlaylistWindow, so paints of the main window leave `painted` false. The event is always
    // passed on to the base filter, so watching never blocks a paint.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* list = qobject_cast<QListWidget*>(watched->parent());
            if (list && list->viewport() == watched &&
                qobject_cast<PlaylistWindow*>(list->window()))
                painted = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The playlist window while it is loaded.
PlaylistWindow* loadedPlaylist() {
    // The first top-level PlaylistWindow, or nullptr when none is open.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* playlist = qobject_cast<PlaylistWindow*>(top))
            return playlist;
    return nullptr;
}

void report(const char* what, const std::vector<double>& seconds) {
    // The first run is reported apart because it alone pays the cold start; the median is over the
    // runs after it, which needs at least two runs.
    std::printf("  %-44s first %7.1f ms   median of the rest %7.1f ms\n", what,
                seconds.front() * 1000,
                median(std::vector<double>(seconds.begin() + 1, seconds.end())) * 1000);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // At least 2 repeats, so the medians always have a run after the first; a non-numeric argument
    // gives atoi 0 and so 2.
    const int repeats = argc > 1 ? std::max(2, atoi(argv[1])) : 7;

    QTemporaryDir folder;
    const QString archive = ProgramFiles::archive(folder.path());
    if (!folder.isValid() || !makeArchive(archive)) {
        std::fprintf(stderr, "playlist_load_bench: cannot write the archive\n");
        return 1;
    }

    FakeMediaPlayer music;
    FakeMediaPlayer video;
    MainWindow window(folder.path(), music, video);
    PaintWatch watch;
    // Installed on the application, the filter sees events of every object, including a playlist
    // viewport made after this line.
    app.installEventFilter(&watch);

    std::vector<double> load, search, listing;
    int listed = 0;
    for (int r = 0; r < repeats; ++r) {
        // The player's step, as Open playlist runs it.
        watch.painted = false;
        const double started = now();
        window.showPlaylist();
        // A 10 ms timer keeps events arriving, so WaitForMoreEvents returns at least that often
        // and the 30 s deadline is checked even when nothing else happens.
        QTimer guard;
        guard.start(10);
        const double deadline = started + 30;
        while (!watch.painted && now() < deadline)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        load.push_back(now() - started);
        PlaylistWindow* playlist = loadedPlaylist();
        if (!watch.painted || !playlist) {
            std::fprintf(stderr, "playlist_load_bench: the playlist was not shown\n");
            return 1;
        }
        // The list is found by its object name "List1"; its row count decides, with the time,
        // whether the target is met.
        listed = playlist->findChild<QListWidget*>(QStringLiteral("List1"))->count();
        // Deleting the window means the next round's loadedPlaylist can only find a newly made
        // one; processEvents then lets events the deletion queued run before the search timing.
        delete playlist;
        QCoreApplication::processEvents();

        // Its archive search and sort alone.
        const double searchStart = now();
        QStringList names;
        FindSongFiles(archive, names);
        SortSongNames(names);
        search.push_back(now() - searchStart);

        // The reference: a plain listing of the same tree.
        const double listStart = now();
        QStringList plain;
        QDirIterator it(archive, {QStringLiteral("*.dat")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            plain << it.nextFileInfo().completeBaseName();
        listing.push_back(now() - listStart);
        // A wrong file count is only reported; it does not stop the run or change the target line.
        if (plain.size() != Folders * SongsPerFolder)
            std::fprintf(stderr, "playlist_load_bench: the listing found %d files\n",
                         int(plain.size()));
    }

    const double loadMedian = median(std::vector<double>(load.begin() + 1, load.end()));
    const double listMedian = median(std::vector<double>(listing.begin() + 1, listing.end()));
    std::printf("Playlist window load, %d songs in %d subfolders (%d listed), %d loads, "
                "platform %s\n",
                Folders * SongsPerFolder, Folders, listed, repeats,
                qPrintable(QApplication::platformName()));
    report("load (search, sort, fill, show, paint):", load);
    report("  of which archive search + sort:", search);
    report("reference, QDirIterator listing:", listing);
    std::printf("  ratio load / listing (medians): %.2f\n", loadMedian / listMedian);
    // The target is judged on the slower of the cold first load and the warm median: first 0.62 s,
    // median 0.31 s gives 0.62 s and MISSED.
    const double worst = std::max(load.front(), loadMedian);
    std::printf("  target < 0.5 s: %s\n",
                listed == Folders * SongsPerFolder && worst < 0.5 ? "met" : "MISSED");
    return 0;
}
