// Karaoke MIDI: any bytes are read or refused with a reason; lyrics read
// have lines, in time order, at finite times, and write out as LRC and as
// a song file.
#include "lyricformats/karformat.h"
#include "lyricformats/lrcformat.h"
#include "lyricformats/songfileformat.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const SongResult read = ReadKar(bytes);
    if (!read.song) {
        if (read.error.isEmpty())
            std::abort();
        return 0;
    }
    if (read.song->lines.isEmpty() || !read.encoding)
        std::abort();
    double previous = 0;
    for (const LyricLine& line : read.song->lines) {
        if (!line.time || !std::isfinite(*line.time) || *line.time < previous ||
            line.text.trimmed() != line.text || line.text.isEmpty())
            std::abort();
        previous = *line.time;
    }
    (void)WriteLrc(*read.song);
    (void)WriteSongFile(*read.song);
    return 0;
}
