// sonvela: links: any bytes are read or refused with a reason; a link read
// builds again into one that reads alike, whatever the scheme's letter case,
// the order of its parameters, other parameters or a fragment after it.
#include "webpage/sonvelalink.h"

#include <cstdlib>

namespace {

void expectAlike(const SonvelaLinkResult& read, const SonvelaLinkResult& again) {
    if (again.link.has_value() != read.link.has_value() || again.error != read.error)
        std::abort();
    if (read.link &&
        (again.link->music != read.link->music || again.link->record != read.link->record))
        std::abort();
}

// Nothing but the link's own punctuation and unreserved characters.
bool onlyLinkCharacters(const QByteArray& link) {
    for (const char c : link) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || QByteArrayView("-._~%:?=&").contains(c);
        if (!unreserved)
            return false;
    }
    return true;
}

void checkBuilt(const QString& music, const QByteArray& record) {
    const QByteArray link = BuildSonvelaLink(music, record);
    if (!onlyLinkCharacters(link))
        std::abort();
    const SonvelaLinkResult read = ParseSonvelaLink(link);
    if (!read.link || read.link->music != music || read.link->record != record)
        std::abort();

    // "sonvela:?nhacnen=M&loibaihat=R" written the other way round, with
    // "//", another parameter and a fragment that names the music again.
    constexpr qsizetype kQuery = 9;
    const qsizetype amp = link.indexOf('&');
    if (!link.startsWith("sonvela:?nhacnen=") || amp < 0 || link.indexOf('&', amp + 1) >= 0)
        std::abort();
    const QByteArray reordered = "SonVela://?" + link.sliced(amp + 1) + "&nhac=1&" +
                                 link.sliced(kQuery, amp - kQuery) + "#&nhacnen=x";
    expectAlike(read, ParseSonvelaLink(reordered));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const SonvelaLinkResult read = ParseSonvelaLink(bytes);
    if (read.link.has_value() == !read.error.isEmpty())
        std::abort();
    if (read.link && !IsSonvelaLink(bytes))
        std::abort();
    if (read.link)
        checkBuilt(read.link->music, read.link->record);

    // The scheme's letter case does not count; what follows a '#' is no
    // part of the link.
    if (IsSonvelaLink(bytes)) {
        QByteArray upper = bytes;
        upper.replace(0, 8, "SONVELA:");
        expectAlike(read, ParseSonvelaLink(upper));
    }
    if (!bytes.contains('#'))
        expectAlike(read, ParseSonvelaLink(bytes + "#nhacnen=%&loibaihat=%G1"));

    // Any music and record, split at the first line feed, go through a link.
    const qsizetype cut = bytes.indexOf('\n');
    checkBuilt(QString::fromUtf8(cut < 0 ? bytes : bytes.first(cut)),
               cut < 0 ? bytes : bytes.sliced(cut + 1));
    return 0;
}
