/*
 * Names the lyric text encodings and decodes bytes in each of them. kNames holds the one name
 * given out for each encoding and is read in both directions, while kOtherNames holds aliases that
 * are read but never given out. DecodeText passes the three Unicode encodings to Qt's decoder and
 * the two Vietnamese code pages to their own converters.
 */
#include "lyricformats/textencoding.h"

#include "lyricformats/windows1258.h"
#include "songdata/tcvn3.h"

#include <QStringDecoder>
#include <array>

namespace {

struct Named {
    TextEncoding encoding;
    QLatin1StringView name;
};

constexpr std::array<Named, 5> kNames = {{
    {TextEncoding::Utf8, QLatin1StringView("utf-8")},
    {TextEncoding::Utf16LE, QLatin1StringView("utf-16le")},
    {TextEncoding::Utf16BE, QLatin1StringView("utf-16be")},
    {TextEncoding::Tcvn3, QLatin1StringView("tcvn3")},
    {TextEncoding::Windows1258, QLatin1StringView("windows-1258")},
}};

// Searched only after kNames misses, so an alias never hides a main name.
constexpr std::array<Named, 3> kOtherNames = {{
    {TextEncoding::Utf8, QLatin1StringView("utf8")},
    {TextEncoding::Windows1258, QLatin1StringView("cp1258")},
    {TextEncoding::Tcvn3, QLatin1StringView("tcvn")},
}};

QString decodeUnicode(QByteArrayView bytes, QStringConverter::Encoding encoding) {
    // Without Flag::ConvertInitialBom the decoder drops a leading mark.
    QStringDecoder decoder(encoding);
    return decoder.decode(bytes);
}

} // namespace

QString EncodingName(TextEncoding encoding) {
    for (const Named& n : kNames) {
        if (n.encoding == encoding)
            return n.name;
    }
    // Reached only for a value outside the enumerators, which gets an empty name.
    return {};
}

std::optional<TextEncoding> EncodingFromName(QStringView name) {
    // The comparison ignores case, so "UTF-8" and "Utf-16LE" are found too.
    for (const Named& n : kNames) {
        if (name.compare(n.name, Qt::CaseInsensitive) == 0)
            return n.encoding;
    }
    for (const Named& n : kOtherNames) {
        if (name.compare(n.name, Qt::CaseInsensitive) == 0)
            return n.encoding;
    }
    return std::nullopt;
}

// The names come in kNames order and without the aliases, so each encoding appears once.
QStringList EncodingNames() {
    QStringList names;
    for (const Named& n : kNames)
        names.append(n.name);
    return names;
}

QString DecodeText(QByteArrayView bytes, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return decodeUnicode(bytes, QStringConverter::Utf8);
    case TextEncoding::Utf16LE:
        return decodeUnicode(bytes, QStringConverter::Utf16LE);
    case TextEncoding::Utf16BE:
        return decodeUnicode(bytes, QStringConverter::Utf16BE);
    case TextEncoding::Tcvn3:
        // Tcvn3::toUnicode takes a QByteArray, so the view is turned into one first.
        return Tcvn3::toUnicode(bytes.toByteArray());
    case TextEncoding::Windows1258:
        return Windows1258::toUnicode(bytes);
    }
    // A value outside the enumerators decodes to empty text.
    return {};
}
