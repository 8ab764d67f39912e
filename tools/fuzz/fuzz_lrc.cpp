// LRC lyrics: any bytes are read or refused with a reason; a song read is
// in time order, writes back as LRC and reads again alike.
#include "lyricformats/lrcformat.h"
#include "lyricformats/lrcstamp.h"
#include "lyricformats/songfileformat.h"

#include <cmath>
#include <cstdlib>

namespace {

// Texts LRC cannot carry unchanged: word stamps are dropped again, a text
// starting with a bracket may read as a stamp, broken UTF-16 is replaced.
bool survivesLrc(const QString& text) {
    return !text.contains(u'<') && !text.startsWith(u'[') && text.isValidUtf16();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const SongResult read = ReadLrc(bytes);
    if (!read.song) {
        if (read.error.isEmpty())
            std::abort();
        return 0;
    }
    const Song& song = *read.song;
    double previous = 0;
    bool comparable = survivesLrc(song.title) && survivesLrc(song.author);
    for (const LyricLine& line : song.lines) {
        if (!line.time || !std::isfinite(*line.time) || *line.time < previous)
            std::abort();
        previous = *line.time;
        comparable = comparable && survivesLrc(line.text);
    }
    (void)WriteSongFile(song);
    if (!comparable)
        return 0;

    const SongResult again = ReadLrc(WriteLrc(song));
    if (!again.song || again.song->lines.size() != song.lines.size() ||
        again.song->title != song.title || again.song->author != song.author)
        std::abort();
    for (qsizetype i = 0; i < song.lines.size(); ++i) {
        const LyricLine& was = song.lines.at(i);
        const LyricLine& is = again.song->lines.at(i);
        if (is.text != was.text ||
            std::abs(*is.time - std::min(*was.time, kMaxLrcSeconds)) > 0.0051)
            std::abort();
    }
    return 0;
}
