#pragma once

#include "suite/playerprefs.h"

#include <ostream>

// Remembered keys in test messages: the title's bytes in hex and the key.
inline void PrintTo(const PlayerPrefs::SongKey& song, std::ostream* out) {
    *out << "{" << song.title.toHex().toStdString() << ": " << song.key << "}";
}
