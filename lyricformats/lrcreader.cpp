/*
 * Turns LRC bytes into a Song in one pass over the decoded lines, then a fixed run of checks. The
 * pass sorts each trimmed line into one of three kinds: a lyric line, whose bracket starts with a
 * digit; a tag; or stray text. Lyric lines become one Stamped entry per stamp, and tags fill the
 * title, author parts, title stamp and offset. Only the first broken stamp and the first unstamped
 * text are kept during the pass; they are refused after it. The checks run in order: empty file,
 * broken stamp, no stamps, unstamped text. Only then are the lines sorted, shifted by the offset
 * and put into the Song.
 */
#include "lyricformats/lrcformat.h"

#include "common/wholefile.h"
#include "lyricformats/lrcstamp.h"
#include "lyricformats/textlines.h"

#include <algorithm>
#include <cmath>

namespace {

// The longest stamp: nine digits of minutes, "ss.xxx" and the brackets.
constexpr qsizetype kMaxStampLength = 18;

// Only '0' to '9', so digits of other scripts never start a stamp.
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Keys take ASCII letters, digits, '_' and '-', which lets "sonvela-title" read as one key.
bool isKeyCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || isAsciiDigit(c) || c == u'_' ||
           c == u'-';
}

// The stamp in brackets at the front of `text`, taken off it.
std::optional<double> takeStamp(QStringView& text, QChar open, QChar close) {
    // On failure `text` is left whole, so the caller can treat the bracket as text or as a broken
    // stamp.
    if (!text.startsWith(open))
        return std::nullopt;
    // The closing mark is looked for only within the first kMaxStampLength characters, so a
    // far-off bracket never makes a stamp.
    const qsizetype end = text.first(std::min(text.size(), kMaxStampLength)).indexOf(close);
    if (end < 0)
        return std::nullopt;
    // `end` is at least 1 because text[0] is the opening mark; "[]" passes an empty view, which
    // reads as no stamp.
    const std::optional<double> stamp = ReadLrcStamp(text.sliced(1, end - 1));
    // Example: "[00:12.50]Hello" gives 12.5 and leaves "Hello".
    if (stamp)
        text = text.sliced(end + 1);
    return stamp;
}

// Enhanced LRC marks each word's time as "<mm:ss.xx>".
QString withoutWordStamps(QStringView text) {
    QString out;
    out.reserve(text.size());
    // Each pass either drops one whole word stamp or copies one character: "Hel<00:01.00>lo"
    // becomes "Hello", while "<b>" is copied as it stands.
    while (!text.isEmpty()) {
        if (takeStamp(text, u'<', u'>'))
            continue;
        out.append(text.front());
        text = text.sliced(1);
    }
    return out;
}

// `value` is a view into the line being read, so it lives only as long as the decoded text.
struct Tag {
    QString key; // lower case
    QStringView value;
};

// "[key:value]" filling the whole line; the key starts with a letter.
std::optional<Tag> readTag(QStringView line) {
    // The tag must fill the whole trimmed line, and the colon must sit at index 2 or later so the
    // key is not empty.
    if (!line.startsWith(u'[') || !line.endsWith(u']'))
        return std::nullopt;
    const qsizetype colon = line.indexOf(u':');
    // The first key character must be an ASCII letter; "[1:xx]" never gets here, because the
    // caller takes it as a stamp.
    if (colon < 2 || !line[1].isLetter() || line[1].unicode() >= 0x80)
        return std::nullopt;
    const QStringView key = line.sliced(1, colon - 1);
    if (!std::all_of(key.begin(), key.end(), isKeyCharacter))
        return std::nullopt;
    // The key runs to the first colon, so the value may hold colons: "[sonvela-title:00:05.00]"
    // gives key "sonvela-title" and value "00:05.00". The value's length drops the colon and the
    // closing bracket.
    return Tag{key.toString().toLower(), line.sliced(colon + 1, line.size() - colon - 2).trimmed()};
}

QString lineError(qsizetype line, const QString& what) {
    return QStringLiteral("line %1: %2").arg(line).arg(what);
}

// One entry per stamp: a line with three stamps gives three entries with the same text and the
// same source line.
struct Stamped {
    double stamp;
    QString text;
    int sourceLine;
};

} // namespace

SongResult ReadLrc(QByteArrayView bytes, std::optional<TextEncoding> encoding) {
    EncodingGuess used;
    // `used` records the encoding the text was read in, and every result returns it, refusals too.
    const QString text = DecodeLyricText(bytes, encoding, &used);
    const QList<QStringView> lines = SplitLines(text);

    QList<Stamped> stamped;
    // Counts each written copy's characters plus one for its line end, so a short line repeated
    // under many stamps still counts toward the size limit.
    qsizetype stampedChars = 0;
    QString title, artist, album, by;
    std::optional<double> titleStamp;
    qint64 offsetMs = 0;
    bool anyLine = false;
    QString broken;    // the first line with a broken stamp
    QString unstamped; // the first line of text without a stamp
    // Refusals carry no song, only the message and the encoding used.
    auto refuse = [&used](const QString& error) { return SongResult{std::nullopt, error, used}; };

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines.at(i).trimmed();
        // The number is 1-based and counts blank lines too, so messages name the line as it stands
        // in the file.
        const int number = int(i + 1);
        if (line.isEmpty())
            continue;
        anyLine = true;
        // Any line opening with "[" and a digit is a lyric line, whatever follows; a line that
        // fails here is never read as a tag.
        if (line.size() > 1 && line[0] == u'[' && isAsciiDigit(line[1])) {
            QStringView rest = line;
            QList<double> stamps;
            // Takes every leading stamp: "[00:10.00][01:20.00]Chorus" gives 10 and 80, with
            // "Chorus" left over.
            while (const std::optional<double> stamp = takeStamp(rest, u'[', u']'))
                stamps.append(*stamp);
            if (stamps.isEmpty()) {
                if (broken.isEmpty()) {
                    const qsizetype close = line.indexOf(u']');
                    // Shows the bracket up to its closing mark, at most kMaxStampLength + 2
                    // characters, or the start of the line when no "]" follows.
                    const QStringView shown = line.first(
                        std::min(close < 0 ? line.size() : close + 1, kMaxStampLength + 2));
                    broken =
                        lineError(number, QStringLiteral("broken time stamp \"%1\"").arg(shown));
                }
                // The line adds nothing and the pass goes on; the refusal comes after the pass.
                continue;
            }
            // Word stamps go before trimming, so "<00:01.00> Hi" gives "Hi".
            const QString lyric = withoutWordStamps(rest).trimmed();
            for (const double stamp : stamps) {
                stampedChars += lyric.size() + 1;
                // Refused as soon as the running count passes kMaxSongFileBytes, before the entry
                // is added.
                if (stampedChars > kMaxSongFileBytes)
                    return refuse(QStringLiteral("the song would be larger than %1 MiB once its "
                                                 "repeated lines are written out")
                                      .arg(kMaxSongFileBytes / (1024 * 1024)));
                stamped.append({stamp, lyric, number});
            }
        } else if (const std::optional<Tag> tag = readTag(line)) {
            // A later tag of the same key overwrites the earlier one; unknown keys such as
            // "[length:]" are stepped over.
            const QString value = tag->value.toString();
            if (tag->key == u"ti") {
                title = value;
            } else if (tag->key == u"ar") {
                artist = value;
            } else if (tag->key == u"al") {
                album = value;
            } else if (tag->key == u"by") {
                by = value;
            } else if (tag->key == kLrcTitleTimeTag) {
                // A value that does not read as a stamp leaves no title time, even if an earlier
                // tag gave one.
                titleStamp = ReadLrcStamp(tag->value);
            } else if (tag->key == u"offset") {
                bool ok = false;
                offsetMs = tag->value.toLongLong(&ok);
                // Also refused past ±10^12 milliseconds.
                if (!ok || std::llabs(offsetMs) > 1'000'000'000'000LL)
                    return refuse(
                        lineError(number, QStringLiteral("offset \"%1\" is not a whole number of "
                                                         "milliseconds")
                                              .arg(value)));
            }
        } else if (unstamped.isEmpty()) {
            unstamped = lineError(number, QStringLiteral("lyric text without a time stamp"));
        }
    }

    // Only blank lines, or no lines at all.
    if (!anyLine)
        return refuse(QStringLiteral("the file is empty"));
    if (!broken.isEmpty())
        return refuse(broken);
    if (stamped.isEmpty())
        return refuse(QStringLiteral("no time stamps: not LRC lyrics (plain lyric text belongs "
                                     "in a .txt file)"));
    if (!unstamped.isEmpty())
        return refuse(unstamped);

    // Example: "[offset:500]" moves a 10.0 s line to 9.5 s. An offset of 20000 clamps the line to
    // 0.
    const double offset = double(offsetMs) / 1000;
    auto shifted = [offset](double stamp) { return std::max(0.0, stamp - offset); };
    // The sort runs on the unshifted stamps. Every stamp loses the same offset and the clamp at 0
    // keeps the order, so equal times keep file order.
    std::stable_sort(stamped.begin(), stamped.end(),
                     [](const Stamped& a, const Stamped& b) { return a.stamp < b.stamp; });

    Song song;
    song.title = title;
    // Example: artist "Artist", no album, by "Me" gives "Artist - by Me"; none of the three gives
    // an empty author.
    QStringList authorParts;
    for (const QString& part : {artist, album})
        if (!part.isEmpty())
            authorParts.append(part);
    if (!by.isEmpty())
        authorParts.append(QStringLiteral("by ") + by);
    song.author = authorParts.join(QStringLiteral(" - "));
    // The title stamp is shifted by the same offset as the lines.
    if (titleStamp)
        song.titleTime = shifted(*titleStamp);
    song.lines.reserve(stamped.size());
    for (const Stamped& s : stamped)
        song.lines.append({shifted(s.stamp), s.text, s.sourceLine});
    return {std::move(song), QString(), used};
}
