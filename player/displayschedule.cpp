#include "player/displayschedule.h"

#include "songdata/linetimes.h"

#include <algorithm>
#include <cmath>

int MsToNextDisplayChange(const LineTimes& times, const DisplayMoment& now) {
    if (!now.playing || !std::isfinite(now.position) || !(now.rate > 0))
        return kDisplayHeartbeatMs;
    const double shown = now.position - now.lyricDelay;
    const double toLine = times.nextChange(shown) - shown;
    const double toSecond = std::floor(now.position) + 1 - now.position;
    // Rounded up, but not for the noise of the subtraction above.
    const double wallMs = std::ceil(std::min(toLine, toSecond) / now.rate * 1000 - 1e-6);
    if (!(wallMs < kDisplayHeartbeatMs))
        return kDisplayHeartbeatMs;
    // A line starts when the position has passed its time, not at it.
    return std::max(1, static_cast<int>(wallMs));
}
