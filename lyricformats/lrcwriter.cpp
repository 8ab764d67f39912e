/*
 * Builds LRC text: title and author tags, then a title time tag only where the reader would not
 * arrive at the same time itself, then every line stamped with its written time in time order.
 * Everything is gathered as a QString and turned into UTF-8 once at the end.
 */
#include "lyricformats/lrcformat.h"

#include "lyricformats/lrcstamp.h"
#include "lyricformats/textlines.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A stamp's hundredths hide a smaller difference.
constexpr double kStampPrecision = 0.005;

// OnOneLine keeps a multi-line value from breaking the tag across lines.
QString tagLine(QLatin1StringView key, const QString& value) {
    return QStringLiteral("[%1:%2]\r\n").arg(QString(key), OnOneLine(value));
}

} // namespace

QByteArray WriteLrc(const Song& song) {
    QString out;
    if (!song.title.isEmpty())
        out += tagLine(QLatin1StringView("ti"), song.title);
    if (!song.author.isEmpty())
        out += tagLine(QLatin1StringView("ar"), song.author);

    // Untimed lines take the time before them here too, so a line before any timed one counts as
    // 0.
    const QList<double> times = WrittenTimes(song);
    // The title time the reader will take when the file names none.
    const double earliest = times.isEmpty()
                                ? kDefaultTitleTime
                                : std::max(0.0, *std::min_element(times.begin(), times.end()));
    // The tag is skipped when the title time lies within half a hundredth of min(5 s, earliest
    // line). Example: lines from 12 s and a title time of 5.0 give no tag; a title time of 3.0
    // gives "[sonvela-title:00:03.00]".
    if (song.titleTime &&
        std::abs(*song.titleTime - std::min(kDefaultTitleTime, earliest)) > kStampPrecision) {
        const QString stamp = FormatLrcStamp(*song.titleTime);
        // Brackets are stripped from the stamp, because the tag supplies its own.
        out += tagLine(kLrcTitleTimeTag, stamp.mid(1, stamp.size() - 2));
    }

    QList<qsizetype> order(song.lines.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, not lines. Stable order keeps lines of equal time in song order, as the
    // reader will.
    std::stable_sort(order.begin(), order.end(),
                     [&times](qsizetype a, qsizetype b) { return times.at(a) < times.at(b); });
    for (const qsizetype i : order)
        out +=
            FormatLrcStamp(times.at(i)) + OnOneLine(song.lines.at(i).text) + QStringLiteral("\r\n");
    return out.toUtf8();
}
