#pragma once

#include "player/dropfileops.h"
#include "suite/dropfile.h"

#include <QString>
#include <QStringList>

class MediaPlayer;
class MessageBoxes;
class PlayerCore;

// The rules of the playlist (`Form1`): the archived songs it lists, Play and
// Remove. Play runs the intake steps on the archive file itself, so a drop
// file that waits for the next poll is never overwritten.
class SongLibrary {
public:
    SongLibrary(PlayerCore& core, MediaPlayer& music, MessageBoxes& boxes);

    // The entries of the archive folder and its subfolders, in list order.
    QStringList entries() const;

    // The file that Play and Remove address for an entry: the archive
    // folder itself + entry + ".dat".
    QString archiveFile(const QString& entry) const;

    // Plays the entry's archive file as the intake plays a drop file.
    void play(const QString& entry);
    // Deletes the entry's archive file. False when it cannot be deleted: the
    // user has then been told, and the entry stays.
    bool remove(const QString& entry);

    // Test seam for reading and deleting archive files.
    void setFileOps(DropFileOps ops) { m_ops = std::move(ops); }

private:
    PlayerCore& m_core;
    MediaPlayer& m_music;
    MessageBoxes& m_boxes;
    DropFileOps m_ops;
};
