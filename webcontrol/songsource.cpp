/*
 * Turns a fetched page or a bare sonvela: link into a PageSong ready for the drop file.
 * SongFromPage first tries the snippet's song control through ReadSnippetPage. Only when that
 * yields no song does it scan the raw bytes for the first quoted sonvela: attribute value, resolve
 * its character references into ASCII bytes and pass them to SongFromLink. SongFromLink parses the
 * link, turns a local file: URL into a path, anchors a relative path in the given folder and hands
 * the music on in the system's 8-bit encoding.
 */
#include "webcontrol/songsource.h"

#include "suite/charrefs.h"
#include "webpage/pagetext.h"
#include "webpage/sonvelalink.h"

#include <QDir>
#include <QUrl>

namespace {

PageReadResult refused(const QString& why) {
    return {std::nullopt, why};
}

// A link is ASCII: a reference to anything else breaks it.
bool appendAscii(char32_t code, QByteArray& out) {
    if (code >= 0x80)
        return false;
    out += char(code);
    return true;
}

// The first quoted attribute value that starts with "sonvela:" (any
// letter case); nothing when the page holds none.
std::optional<QByteArrayView> firstLinkValue(QByteArrayView page) {
    // Lowered once so the scheme is found in any letter case. QByteArray::toLower changes only
    // ASCII letters and keeps the byte count, so every offset found here also indexes `page`, from
    // which the quote and the value are read.
    const QByteArray lower = page.toByteArray().toLower();
    for (qsizetype at = 0; (at = lower.indexOf("sonvela:", at)) >= 0; at += 8) {
        // Only a value that opens right at the scheme counts, because the byte before must be a
        // quote. So href="sonvela:?..." matches, while plain text reading "see sonvela:" is
        // skipped.
        const char quote = at > 0 ? page[at - 1] : '\0';
        if (quote != '"' && quote != '\'')
            continue;
        // The value ends at the next quote of the same kind. An unclosed quote ends the search
        // with nothing, even when a later link exists.
        const qsizetype end = page.indexOf(quote, at);
        if (end < 0)
            return std::nullopt;
        return page.sliced(at, end - at);
    }
    return std::nullopt;
}

} // namespace

PageReadResult SongFromLink(QByteArrayView link, const QString& baseFolder) {
    const SonvelaLinkResult read = ParseSonvelaLink(link);
    if (!read.link)
        return refused(read.error);
    QString music = read.link->music;
    if (music.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(music, QUrl::StrictMode);
        if (!url.isValid() || !url.isLocalFile() ||
            !(url.host().isEmpty() || url.host() == u"localhost"))
            return refused(
                QStringLiteral("the link's music %1 is not a file of this computer").arg(music));
        music = url.toLocalFile();
    } else if (!IsMusicUrl(music) && !baseFolder.isEmpty() && QDir::isRelativePath(music) &&
               !music.isEmpty()) {
        // Only a non-empty relative path with no scheme is anchored. With baseFolder /pages,
        // music/a.mp3 becomes /pages/music/a.mp3, and cleanPath folds any ../ segments. Without a
        // baseFolder the path stays relative.
        music = QDir::cleanPath(QDir(baseFolder).absoluteFilePath(music));
    }
    // The player reads the music path as 8-bit text of the system.
    return {PageSong{music.toLocal8Bit(), read.link->record}, QString()};
}

PageReadResult SongFromPage(const QByteArray& page, const QString& pageFolder) {
    PageReadResult snippet = ReadSnippetPage(page);
    // The snippet's song control wins over any link on the same page.
    if (snippet.song)
        return snippet;
    const std::optional<QByteArrayView> raw = firstLinkValue(page);
    if (!raw)
        return refused(QStringLiteral("the page holds no Sonvela song (neither the song control "
                                      "nor a sonvela: link)"));
    // References in the attribute value are resolved first, so an &amp; between the parameters
    // becomes the & that ParseSonvelaLink splits on.
    const ResolvedValue link = ResolveReferences(*raw, appendAscii);
    // The refusal shows the code point as at least four lowercase hex digits, for example U+00e9.
    if (link.unheld)
        return refused(QStringLiteral("the page's sonvela: link holds a character a link cannot "
                                      "(U+%1)")
                           .arg(quint32(*link.unheld), 4, 16, QLatin1Char('0')));
    return SongFromLink(link.bytes, pageFolder);
}
