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
    // Rounded down (but for the noise of the subtraction above): a timer of
    // whole milliseconds would be up to one late.
    // The tick that comes early finds less than a millisecond left and asks
    // for the next turn of the event loop (0), until the change is due.
    const double wallMs = std::floor(std::min(toLine, toSecond) / now.rate * 1000 + 1e-6);
    if (!(wallMs < kDisplayHeartbeatMs))
        return kDisplayHeartbeatMs;
    return std::max(0, static_cast<int>(wallMs));
}
