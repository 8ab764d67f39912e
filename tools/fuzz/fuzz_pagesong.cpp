// The stand-in's page scan on arbitrary pages: a song or a reason; the
// page's folder only makes relative music absolute; a page holding a built
// link hands that link's song over whole, however the page quotes it.
#include "webcontrol/songsource.h"
#include "webpage/sonvelalink.h"

#include <QDir>
#include <cstdlib>

namespace {

void checkFolderPlacesMusicOnly(const QByteArray& page, const PageReadResult& read) {
    const PageReadResult placed = SongFromPage(page, QStringLiteral("/fuzz/pages"));
    if (placed.song.has_value() != read.song.has_value() || placed.error != read.error)
        std::abort();
    if (!read.song)
        return;
    if (placed.song->record != read.song->record)
        std::abort();
    const QString was = QString::fromLocal8Bit(read.song->music);
    const QString is = QString::fromLocal8Bit(placed.song->music);
    if (is != was && !(QDir::isRelativePath(was) && QDir::isAbsolutePath(is)))
        std::abort();
}

// A link built from the input's music and record (split at its first line
// feed) in a page, quoted and its '&' written as a browser's page may.
void checkBuiltLinkInPage(const QByteArray& bytes) {
    const qsizetype cut = bytes.indexOf('\n');
    const QString music = QString::fromUtf8(cut < 0 ? bytes : bytes.first(cut));
    const QByteArray record = cut < 0 ? bytes : bytes.sliced(cut + 1);
    if (music.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return; // becomes a path of this computer or is refused
    const uchar mode = bytes.isEmpty() ? 0 : uchar(bytes.front());
    const QByteArray quote = (mode & 1) ? "'" : "\"";
    QByteArray link = BuildSonvelaLink(music, record);
    if (mode & 2)
        link.replace("&", (mode & 4) ? "&#38;" : "&amp;");
    const QByteArray page = "<p>Sing it with sonvela: today</p>\n<a href=" + quote + link + quote +
                            ">Sing</a><a href=\"sonvela:?nhacnen=other&loibaihat=other\"></a>";
    const PageReadResult read = SongFromPage(page);
    if (!read.song || read.song->record != record || read.song->music != music.toLocal8Bit())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray page(reinterpret_cast<const char*>(data), qsizetype(size));
    const PageReadResult read = SongFromPage(page);
    if (read.song.has_value() == !read.error.isEmpty())
        std::abort();
    checkFolderPlacesMusicOnly(page, read);
    checkBuiltLinkInPage(page);
    return 0;
}
