/*
 * Decides from periodic looks when a medium that should be moving has stopped. It anchors a time
 * and a position, and it re-anchors whenever the position moves by at least minMoveMs. It asks for
 * a reopen once the anchor is older than currentWaitMs.
 */
#include "media/stallwatch.h"

#include <algorithm>

bool StallWatch::observe(const Look& look) {
    const bool shouldMove = look.playing && look.ready && look.durationMs > 0 &&
                            look.positionMs < look.durationMs - m_policy.endMarginMs;
    if (!shouldMove) {
        m_anchored = false;
        return false;
    }
    if (!m_anchored || std::abs(look.positionMs - m_anchorPositionMs) >= m_policy.minMoveMs) {
        const bool moved = m_anchored;
        m_anchored = true;
        m_anchorTimeMs = look.nowMs;
        m_anchorPositionMs = look.positionMs;
        if (moved && m_reopened && look.nowMs - m_reopenedAtMs >= m_policy.recoveredMs) {
            m_retries = 0;
            m_reopened = false;
        }
        return false;
    }
    if (look.nowMs - m_anchorTimeMs < currentWaitMs())
        return false;
    ++m_retries;
    m_reopened = true;
    m_reopenedAtMs = look.nowMs;
    m_anchored = false;
    return true;
}

void StallWatch::reset() {
    *this = StallWatch(m_policy);
}

qint64 StallWatch::currentWaitMs() const {
    qint64 wait = m_policy.stallMs;
    // The wait doubles with each retry; for example, with stallMs 2000 and two retries it is 8000
    // ms, and it never exceeds maxWaitMs.
    for (int i = 0; i < m_retries && wait < m_policy.maxWaitMs; ++i)
        wait *= 2;
    return std::min(wait, m_policy.maxWaitMs);
}
