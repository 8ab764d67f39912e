// Record check, split and escaping on arbitrary bytes.
#include "songdata/songrecord.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray record(reinterpret_cast<const char*>(data), qsizetype(size));
    if (CheckSongRecord(record)) {
        const SongRecord song = ParseSongRecord(record);
        if (song.wellFormed) {
            // A clean split rebuilds to a record that splits the same way.
            const SongRecord again =
                ParseSongRecord(BuildSongRecord(song.title, song.author, song.lines));
            if (again.title != song.title || again.author != song.author ||
                again.lines != song.lines)
                std::abort();
        }
    }
    // Escaping only ever goes back cleanly when the text held no '#'.
    if (!record.contains('#') && UnescapeSongRecord(EscapeSongRecord(record)) != record)
        std::abort();
    return 0;
}
