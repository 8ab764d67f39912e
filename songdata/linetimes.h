#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <vector>

// The start times of a song's lines, read once, for finding the line being
// sung in logarithmic time. current() gives what hientai() gives over the
// same lines: the highest index whose time lies strictly below the
// position, -1 when none; a time that does not read as a number never
// starts. Times need not be in order.
class LineTimes {
public:
    LineTimes() = default;
    explicit LineTimes(const QList<QByteArray>& lines, const QLocale& locale = QLocale());

    int current(double position) const;
    // The time after which current() next changes as the position grows
    // from `position`; infinity when it never does.
    double nextChange(double position) const;
    int size() const { return static_cast<int>(m_suffixMin.size()); }

private:
    // m_suffixMin[i] = the smallest time among lines i to the end; it never
    // falls as i grows, so the last index below a position is found by
    // binary search.
    std::vector<double> m_suffixMin;
};
