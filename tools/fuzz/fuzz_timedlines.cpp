// Current-line lookup over arbitrary lists and positions.
#include "songdata/linetimes.h"
#include "songdata/numbertext.h"
#include "songdata/timedline.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    double position = 0;
    if (size >= sizeof position) {
        std::memcpy(&position, data, sizeof position);
        data += sizeof position;
        size -= sizeof position;
    }
    const QList<QByteArray> lines =
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n');
    const QLocale locale = QLocale::c();
    const int i = hientai(position, lines, locale);
    if (i < -1 || i >= lines.size())
        std::abort();
    // Every later line has not started yet.
    for (qsizetype k = i + 1; k < lines.size(); ++k) {
        const auto t = ReadNumber(gettime(lines[k]), locale);
        if (t && *t < position)
            std::abort();
    }
    if (i >= 0) {
        const auto t = ReadNumber(gettime(lines[i]), locale);
        if (!t || !(*t < position))
            std::abort();
    }
    // The lookup that reads the times once answers the same.
    if (LineTimes(lines, locale).current(position) != i)
        std::abort();
    getloi(lines.value(0));
    return 0;
}
