#pragma once

#include <QLockFile>
#include <QString>

// The sign that a player runs in a folder: a lock beside the running marker
// that the running player holds. The system drops it with the process, so a
// player that was killed leaves no live sign behind (the marker file stays).
class PlayerLock {
public:
    explicit PlayerLock(const QString& folder);

    // Takes the lock; false when another live player holds it or the folder
    // cannot hold the file.
    bool hold();
    // Lets go of a lock this holds.
    void release();

    // True when a live player holds the lock of `folder`.
    static bool isHeld(const QString& folder);

    static QString path(const QString& folder);

private:
    QLockFile m_lock;
};
