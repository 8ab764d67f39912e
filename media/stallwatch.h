#pragma once

#include <QtGlobal>

// Tells when a medium that reads playing has stopped moving and must be
// opened again (Qt 6.4's GStreamer back end now and then leaves a medium at
// its first frame while it reports playing). Fed one look at the medium
// every second or so; pure, so it runs without a back end.
class StallWatch {
public:
    struct Policy {
        qint64 stallMs = 2000;      // no progress this long while it should move
        qint64 maxWaitMs = 60000;   // longest wait after repeated stalls
        qint64 minMoveMs = 50;      // smaller position changes are no progress
        qint64 endMarginMs = 500;   // this close to the end it may rest
        qint64 recoveredMs = 10000; // moving this long after a reopen clears the back-off
    };
    struct Look {
        qint64 nowMs; // a monotonic clock
        qint64 positionMs;
        qint64 durationMs;
        bool playing; // reads playing (not stopped, not paused)
        bool ready;   // loaded, neither loading nor buffering
    };

    StallWatch() = default;
    explicit StallWatch(const Policy& policy) : m_policy(policy) {}

    // True when the medium should be opened again now.
    bool observe(const Look& look);
    // A new medium: forgets everything, back-off included.
    void reset();

    // Reopens since the medium last moved for a while.
    int retries() const { return m_retries; }
    // The stall that leads to the next reopen.
    qint64 currentWaitMs() const;

private:
    Policy m_policy;
    bool m_anchored = false;
    qint64 m_anchorTimeMs = 0;
    qint64 m_anchorPositionMs = 0;
    int m_retries = 0;
    bool m_reopened = false;
    qint64 m_reopenedAtMs = 0;
};
