#pragma once

class LineTimes;

// When the display's output can next change while the music plays: the
// next line's start or the next whole second of the time label, in wall
// milliseconds at the music's rate, rounded down (0: less than one
// millisecond left). At most `kDisplayHeartbeatMs`, so the background video
// is looked after even when nothing else changes.
constexpr int kDisplayHeartbeatMs = 1000;

struct DisplayMoment {
    double position = 0;   // the music's position, seconds of song time
    double rate = 1;       // song seconds per wall second
    double lyricDelay = 0; // seconds the lines are shown later
    bool playing = false;
};

int MsToNextDisplayChange(const LineTimes& times, const DisplayMoment& now);
