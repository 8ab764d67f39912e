#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QString>
#include <QStringList>

class QMimeData;

// Songs opened from files (the command line, a drop on the window, Ctrl+O),
// made into the drop file the intake takes: the song record of the lyric and
// the absolute path of its music.

// One song to open: a song, lyric or music file, and its music when named.
struct SongRequest {
    QString file;
    QString music;
};

// A song ready for the intake, or why the file cannot be sung.
struct OpenedSong {
    QByteArray dropFile; // empty when refused
    QString error;       // names the file and the problem
};

// Music tried beside a lyric file, in this order, letter case aside.
const QStringList& MusicSuffixes();
// Lyric files tried beside a music file, in this order.
const QStringList& LyricSuffixes();

// The names in the folders of files being opened, each folder listed once:
// files are found beside others by comparing names (a name may hold
// * ? [ ]), base names in composed form (a copy may hold them decomposed).
class FolderNames {
public:
    // The file beside `path` with its base name and the first of `suffixes`
    // present (letter case of the suffix aside); empty when there is none.
    QString beside(const QString& path, const QStringList& suffixes);

private:
    // Folder -> composed base name -> names.
    QHash<QString, QMultiHash<QString, QString>> m_folders;
};

// The files of a command line or a drop in songs: a lyric file (.svl, .lrc,
// .txt) followed by a music file takes that music, unless the music has a
// lyric of its own beside it; every other file is a song of its own. A song
// named twice (its lyric and its music both given) is opened once. Paths
// become absolute against `workingFolder`.
QList<SongRequest> SongRequests(const QStringList& files, const QString& workingFolder,
                                FolderNames& names);
QList<SongRequest> SongRequests(const QStringList& files, const QString& workingFolder);

// FolderNames::beside, for one file.
QString FileBeside(const QString& path, const QStringList& suffixes);

// Reads the request's lyric (a song file, LRC, text or karaoke MIDI, or the
// lyric beside a music file), finds its music and builds the drop file. A
// character TCVN3 cannot hold, a missing music file or an unknown kind of
// file is refused.
OpenedSong OpenSong(const SongRequest& request, FolderNames& names);
OpenedSong OpenSong(const SongRequest& request);

// The open dialog's filter: songs and music first, then every file.
QString SongFileFilter();

// The local files of a drop, in order; empty when it holds none.
QStringList DroppedFiles(const QMimeData* data);
