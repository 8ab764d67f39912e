#pragma once

#include "lyricformats/song.h"

#include <QString>

// Writes `song` as a singing page at `outPath`, playing `music` (a path or
// URL as the page should name it: a relative path is read beside the
// page). With `copyMusic`, `music` is a local file that is copied beside
// the page, which then names it by its file name. Empty when done, else
// one line saying what went wrong; then nothing new is left behind (a
// page already at `outPath` stays as it was).
QString WriteSingingPage(const Song& song, const QString& music, const QString& outPath,
                         bool copyMusic);
