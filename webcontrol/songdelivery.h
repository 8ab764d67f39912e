#pragma once

#include "snippetpage.h"

#include <QString>
#include <functional>

// Hands a page's song to the player in `folder`: the drop file
// sonvela.dat is written beside its final name and renamed into place, so
// the player never reads half a file. A drop file that still waits is
// never overwritten.
class SongDelivery {
public:
    struct Hooks {
        // Starts the player in the folder; false when it could not start.
        std::function<bool(const QString& folder)> startPlayer;
        // Waits a little before looking again for a waiting drop file.
        std::function<void()> pause;
    };

    SongDelivery(QString folder, Hooks hooks, int maxPauses);

    // Empty on success, else what went wrong.
    QString deliver(const PageSong& song);

    static QByteArray dropFileContent(const PageSong& song);

private:
    bool playerRunning() const;

    QString m_folder;
    Hooks m_hooks;
    int m_maxPauses;
};

// The player's folder, from the control's registration (the folder of the
// registered sonvela.ocx); empty when the control is not registered.
QString RegisteredPlayerFolder();
