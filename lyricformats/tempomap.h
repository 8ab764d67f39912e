#pragma once

#include <QList>
#include <QtGlobal>

struct TempoChange {
    quint64 tick = 0;
    quint32 microsecondsPerQuarter = 500000;
};

// MIDI ticks to seconds through a song's tempo changes (120 beats a minute
// until the first). Changes may come in any order, from any track; of two
// at one tick the later given holds.
class TempoMap {
public:
    TempoMap(int ticksPerQuarter, QList<TempoChange> changes);

    double seconds(quint64 tick) const;

private:
    struct Segment {
        quint64 tick;
        double seconds; // at `tick`
        double secondsPerTick;
    };
    QList<Segment> m_segments; // by tick, the first at tick 0
};
