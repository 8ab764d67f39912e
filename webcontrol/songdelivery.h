#pragma once

#include "suite/snippetpage.h"

#include <QString>
#include <functional>

// Hands a page's song to the player in `folder` through its drop file
// sonvela.dat. The whole file is written beside it and given its name in
// one step that fails when a drop file is there, so the player never reads
// half a song and a song that waits is never overwritten, even by a hand-off
// at the same moment. Nothing is written through a link.
class SongDelivery {
public:
    struct Hooks {
        // Starts the player in the folder; false when it could not start.
        std::function<bool(const QString& folder)> startPlayer;
        // Waits a little before looking again for a waiting drop file.
        std::function<void()> pause;
    };

    SongDelivery(QString folder, Hooks hooks, int maxPauses);

    // Empty on success, else what went wrong. The player is started unless
    // a live one holds its lock.
    QString deliver(const PageSong& song);

private:
    QString refusal(const PageSong& song) const;

    QString m_folder;
    Hooks m_hooks;
    int m_maxPauses;
};
