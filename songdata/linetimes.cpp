/*
 * Builds, from the lines' times, a running minimum taken from the end, so the line being sung is
 * found by binary search instead of hientai()'s backward scan. The constructor reads each time
 * once with gettime and ReadNumber. current() and nextChange() both search that array for its
 * first entry not below the position.
 */
#include "songdata/linetimes.h"

#include "songdata/numbertext.h"
#include "songdata/timedline.h"

#include <algorithm>
#include <cmath>
#include <limits>

LineTimes::LineTimes(const QList<QByteArray>& lines, const QLocale& locale)
    : m_suffixMin(static_cast<size_t>(lines.size())) {
    double smallest = std::numeric_limits<double>::infinity();
    // Walking backwards lets each entry take the minimum of its own time and all later ones. An
    // unreadable or NaN time leaves `smallest` unchanged, so it never counts. Example: times 5, 3,
    // x, 8 give 3, 3, 8, 8.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const std::optional<double> time = ReadNumber(gettime(lines.at(i)), locale);
        if (time && !std::isnan(*time))
            smallest = std::min(smallest, *time);
        m_suffixMin[static_cast<size_t>(i)] = smallest;
    }
}

int LineTimes::current(double position) const {
    // The first index whose suffix minimum is not below the position; the
    // line before it is the last one that has started.
    const auto first = std::partition_point(m_suffixMin.begin(), m_suffixMin.end(),
                                            [position](double t) { return t < position; });
    return static_cast<int>(first - m_suffixMin.begin()) - 1;
}

double LineTimes::nextChange(double position) const {
    const auto next = std::partition_point(m_suffixMin.begin(), m_suffixMin.end(),
                                           [position](double t) { return t < position; });
    // Example: with 3, 3, 8, 8 and position 4, the first entry not below 4 is 8, so current()
    // changes once the position passes 8. An empty list, or a position above every time, reaches
    // the end and gives infinity.
    return next == m_suffixMin.end() ? std::numeric_limits<double>::infinity() : *next;
}
