/*
 * Gates a single-shot precise QTimer with an on flag: start() fires at once, and tickIn() only
 * ever moves the pending tick earlier.
 */
#include "player/displaytimer.h"

#include <algorithm>

DisplayTimer::DisplayTimer(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &DisplayTimer::timeout);
}

void DisplayTimer::start() {
    if (m_on)
        return;
    m_on = true;
    m_timer.start(0);
}

void DisplayTimer::stop() {
    m_on = false;
    m_timer.stop();
}

void DisplayTimer::tickIn(int ms) {
    if (!m_on)
        return;
    ms = std::max(ms, 0);
    // With 10 ms left, tickIn(50) keeps that tick, while tickIn(5) restarts the timer at 5.
    if (m_timer.isActive() && m_timer.remainingTime() <= ms)
        return;
    m_timer.start(ms);
}
