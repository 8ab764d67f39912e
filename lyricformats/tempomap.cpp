/*
 * Turns MIDI ticks into seconds through a list of segments, each holding its start tick, the
 * seconds elapsed there and one seconds-per-tick rate. The constructor builds the list once, and
 * seconds() finds the segment that holds a tick.
 */
#include "lyricformats/tempomap.h"

#include <algorithm>

TempoMap::TempoMap(int ticksPerQuarter, QList<TempoChange> changes) {
    // A ticks-per-quarter of zero or less counts as 1.
    const double perQuarter = 1e-6 / std::max(1, ticksPerQuarter);
    // A stable sort keeps changes at one tick in their given order, so the later one overwrites
    // the earlier at the equal-tick case below.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    m_segments.append({0, 0.0, 500000 * perQuarter});
    for (const TempoChange& change : changes) {
        Segment& last = m_segments.last();
        const double secondsPerTick = change.microsecondsPerQuarter * perQuarter;
        if (change.tick == last.tick) {
            last.secondsPerTick = secondsPerTick;
            continue;
        }
        // With 480 ticks a quarter and the default tempo, a change at tick 960 starts at 960 ×
        // 500000e-6 / 480 = 1.0 second.
        const double at = last.seconds + double(change.tick - last.tick) * last.secondsPerTick;
        m_segments.append({change.tick, at, secondsPerTick});
    }
}

double TempoMap::seconds(quint64 tick) const {
    const auto after = std::upper_bound(m_segments.begin(), m_segments.end(), tick,
                                        [](quint64 t, const Segment& s) { return t < s.tick; });
    // The first segment sits at tick 0, so upper_bound never returns begin() and after - 1 is
    // valid for any tick.
    const Segment& segment = *(after - 1);
    return segment.seconds + double(tick - segment.tick) * segment.secondsPerTick;
}
