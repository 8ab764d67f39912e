// The player's prefs file: any bytes read without failing, within their
// ranges, and what the player writes back reads as the same prefs.
#include "suite/playerprefs.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    const PlayerPrefs first = ParsePlayerPrefs(content);
    if (first.lyricOffsetMs < PlayerPrefs::kMinLyricOffsetMs ||
        first.lyricOffsetMs > PlayerPrefs::kMaxLyricOffsetMs ||
        first.songKeys.size() > PlayerPrefs::kMaxSongs)
        std::abort();
    for (const PlayerPrefs::SongKey& song : first.songKeys)
        if (song.key == 0 || song.key < PlayerPrefs::kMinKey || song.key > PlayerPrefs::kMaxKey ||
            song.title.isEmpty() || song.title.size() > PlayerPrefs::kMaxTitleBytes)
            std::abort();
    if (!(ParsePlayerPrefs(FormatPlayerPrefs(first)) == first))
        std::abort();
    return 0;
}
