// TCVN3 codec: bytes survive decoding and encoding; any text encodes.
#include "songdata/tcvn3.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<char32_t> bad;
    if (Tcvn3::fromUnicode(Tcvn3::toUnicode(bytes), &bad) != bytes || !bad.isEmpty())
        std::abort();
    // The same bytes read as UTF-16 text (any code units, lone surrogates too).
    const QString text(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    bad.clear();
    const QByteArray encoded = Tcvn3::fromUnicode(text, &bad);
    if (Tcvn3::fromUnicode(Tcvn3::toUnicode(encoded)) != encoded)
        std::abort();
    return 0;
}
