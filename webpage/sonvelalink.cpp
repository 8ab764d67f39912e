/*
 * Builds and reads the sonvela: links that carry a song to the player. BuildSonvelaLink
 * percent-encodes the music as UTF-8 and the escaped record as raw bytes. ParseSonvelaLink undoes
 * this: it splits the query on &, takes only the nhacnen and loibaihat parameters and decodes each
 * with the strict percentDecoded. The music must then be valid UTF-8, while the record stays as
 * bytes.
 */
#include "webpage/sonvelalink.h"

#include <QStringDecoder>

namespace {

constexpr QByteArrayView kScheme = "sonvela:";

// Returns -1 for any byte that is not a hex digit; letters are accepted in either case.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Strict percent-decoding: a '%' must be followed by two hexadecimal digits.
std::optional<QByteArray> percentDecoded(QByteArrayView text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A '+' is copied as it is, never read as a space.
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Two bytes must follow the '%', so a value ending in "%4" is refused.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // For example, %4a gives 4 * 16 + 10 = 74.
        out += char(high * 16 + low);
        i += 2;
    }
    return out;
}

} // namespace

QByteArray BuildSonvelaLink(const QString& music, const QByteArray& escapedRecord) {
    // QByteArray::toPercentEncoding leaves only A-Z a-z 0-9 - . _ ~ unencoded, so any & = ? or #
    // inside the values cannot split the link.
    return kScheme.toByteArray() + "?nhacnen=" + music.toUtf8().toPercentEncoding() +
           "&loibaihat=" + escapedRecord.toPercentEncoding();
}

bool IsSonvelaLink(QByteArrayView text) {
    // Compares the first eight bytes in any letter case; a text shorter than the scheme is never a
    // link.
    return text.size() >= kScheme.size() &&
           text.first(kScheme.size()).compare(kScheme, Qt::CaseInsensitive) == 0;
}

SonvelaLinkResult ParseSonvelaLink(QByteArrayView link) {
    if (!IsSonvelaLink(link))
        return {std::nullopt, QStringLiteral("this is not a sonvela: link")};
    QByteArrayView rest = link.sliced(kScheme.size());
    if (rest.startsWith("//"))
        rest = rest.sliced(2);
    if (rest.startsWith('?'))
        rest = rest.sliced(1);
    const qsizetype fragment = rest.indexOf('#');
    if (fragment >= 0)
        rest = rest.first(fragment);

    std::optional<QByteArray> music;
    std::optional<QByteArray> record;
    // The <= lets the loop read the last pair even when it is empty. start moves past each &, so
    // the loop ends at size + 1.
    for (qsizetype start = 0; start <= rest.size();) {
        qsizetype end = rest.indexOf('&', start);
        if (end < 0)
            end = rest.size();
        const QByteArrayView pair = rest.sliced(start, end - start);
        start = end + 1;
        const qsizetype equals = pair.indexOf('=');
        // A pair without = counts as that name with an empty value.
        const QByteArrayView name = equals < 0 ? pair : pair.first(equals);
        std::optional<QByteArray>* slot = name == "nhacnen"     ? &music
                                          : name == "loibaihat" ? &record
                                                                : nullptr;
        // Parameters of other names are skipped undecoded, so a broken escape in them is not
        // refused.
        if (!slot)
            continue;
        // A repeated name is refused even when its first value was empty.
        if (slot->has_value())
            return {std::nullopt,
                    QStringLiteral("the link names its %1 twice").arg(QString::fromLatin1(name))};
        std::optional<QByteArray> value =
            percentDecoded(equals < 0 ? QByteArrayView() : pair.sliced(equals + 1));
        if (!value)
            return {std::nullopt,
                    QStringLiteral("the link's %1 holds a broken escape (a % not followed by two "
                                   "hexadecimal digits)")
                        .arg(QString::fromLatin1(name))};
        *slot = std::move(*value);
    }
    // The record is checked before the music, so a link lacking both is refused for its missing
    // song.
    if (!record)
        return {std::nullopt, QStringLiteral("the link holds no song (its loibaihat is missing)")};
    if (!music)
        return {std::nullopt, QStringLiteral("the link names no music (its nhacnen is missing)")};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString musicText = utf8(*music);
    // The check runs after the whole value is decoded, so any invalid sequence anywhere in it
    // refuses the link.
    if (utf8.hasError())
        return {std::nullopt, QStringLiteral("the link's music is not UTF-8 text")};
    return {SonvelaLink{musicText, *record}, QString()};
}
