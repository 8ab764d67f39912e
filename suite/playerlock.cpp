/*
 * Uses a lock file in the folder as the running player's sign; isHeld probes it with a second lock
 * on the same path.
 */
#include "suite/playerlock.h"

#include "suite/programfiles.h"

namespace {
void onlyLiveHoldersCount(QLockFile& lock) {
    // The holder never refreshes the file, so its age says nothing.
    lock.setStaleLockTime(0);
}
} // namespace

PlayerLock::PlayerLock(const QString& folder) : m_lock(path(folder)) {
    onlyLiveHoldersCount(m_lock);
}

bool PlayerLock::hold() {
    return m_lock.isLocked() || m_lock.tryLock(0);
}

void PlayerLock::release() {
    if (m_lock.isLocked())
        m_lock.unlock();
}

bool PlayerLock::isHeld(const QString& folder) {
    QLockFile probe(path(folder));
    onlyLiveHoldersCount(probe);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    // A failed tryLock counts as held only when another holder has the lock; any other error reads
    // as not held.
    return probe.error() == QLockFile::LockFailedError;
}

QString PlayerLock::path(const QString& folder) {
    return ProgramFiles::lock(folder);
}
