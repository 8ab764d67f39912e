/*
 * Finds the Sonvela control in an HTML page: an object tag whose id and classid match, then the
 * first nhacnen and loibaihat param values before the object's closing tag. A small tag reader
 * lower-cases names, keeps the first of any repeated attribute, and decodes character references
 * in values into Windows-1252 bytes. Searching runs on a lowered copy of the page, which keeps
 * every index, while tags are read from the original so values keep their case.
 */
#include "snippetpage.h"

#include <QHash>
#include <QStringEncoder>

namespace {

// It is compared with a lowered classid, so it must stay lower case.
const QByteArray kClassId = "clsid:6a2d9e41-35c7-4b08-9e5f-d3170b4c8a62";

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// A code point as the page's code page (Windows-1252) holds it; '?' when
// it has no byte there.
QByteArray toPageByte(char32_t code) {
    // `&#0;` and anything past U+10FFFF, such as `&#x110000;`, become '?'.
    if (code == 0 || code > 0x10FFFF)
        return "?";
    const QString text = QString::fromUcs4(&code, 1);
    // U+20AC encodes to the single byte 0x80, while a code point the code page lacks, such as
    // U+4E00, sets an error and gives '?'.
    QStringEncoder e("windows-1252");
    QByteArray bytes = e.encode(text);
    if (e.hasError() || bytes.size() != 1)
        return "?";
    return bytes;
}

// "&amp;", "&#38;" and "&#x26;" all give '&'. An unknown name, such as "&foo;", keeps its '&', and
// the bytes after it are copied as they are.
QByteArray decodeReferences(QByteArrayView raw) {
    static const QHash<QByteArray, char32_t> named = {
        {"amp", U'&'},   {"lt", U'<'},   {"gt", U'>'},   {"quot", U'"'},
        {"apos", U'\''}, {"nbsp", 0xA0}, {"copy", 0xA9}, {"reg", 0xAE},
    };
    QByteArray out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            out.append(raw[i]);
            continue;
        }
        const qsizetype semi = raw.indexOf(';', i + 1);
        // The ';' must come within 12 bytes of the '&', so a name holds at most 11 bytes, as
        // "#x0010FFFF" does.
        if (semi < 0 || semi - i > 12) {
            out.append('&');
            continue;
        }
        const QByteArray name = raw.sliced(i + 1, semi - i - 1).toByteArray();
        std::optional<char32_t> code;
        if (name.startsWith('#')) {
            bool ok = false;
            // An empty number, as in "&#;" or "&#x;", and one too large for uint leave `ok` false,
            // so the text stays literal.
            const uint value = (name.size() > 1 && (name[1] == 'x' || name[1] == 'X'))
                                   ? name.mid(2).toUInt(&ok, 16)
                                   : name.mid(1).toUInt(&ok, 10);
            if (ok)
                code = char32_t(value);
        } else if (named.contains(name)) {
            code = named.value(name);
        }
        if (!code) {
            out.append('&');
            continue;
        }
        out.append(toPageByte(*code));
        // The loop's ++i then steps past the ';'.
        i = semi;
    }
    return out;
}

struct Tag {
    QByteArray name;                          // lower case
    QHash<QByteArray, QByteArray> attributes; // lower-case names, decoded values
    qsizetype end = -1;                       // index after '>'
};

// Reads the tag that starts at page[start] == '<'.
Tag readTag(QByteArrayView page, qsizetype start) {
    Tag tag;
    qsizetype i = start + 1;
    while (i < page.size() && !isSpace(page[i]) && page[i] != '>' && page[i] != '/')
        tag.name.append(char(std::tolower(static_cast<unsigned char>(page[i++]))));
    while (i < page.size()) {
        while (i < page.size() && (isSpace(page[i]) || page[i] == '/'))
            ++i;
        if (i >= page.size())
            break;
        if (page[i] == '>') {
            tag.end = i + 1;
            return tag;
        }
        QByteArray name;
        while (i < page.size() && !isSpace(page[i]) && page[i] != '=' && page[i] != '>')
            name.append(char(std::tolower(static_cast<unsigned char>(page[i++]))));
        while (i < page.size() && isSpace(page[i]))
            ++i;
        QByteArray value;
        if (i < page.size() && page[i] == '=') {
            ++i;
            while (i < page.size() && isSpace(page[i]))
                ++i;
            // An unclosed quote takes the rest of the page; i then passes the end, so the tag
            // stays unterminated.
            if (i < page.size() && (page[i] == '\'' || page[i] == '"')) {
                const char quote = page[i++];
                const qsizetype close = page.indexOf(quote, i);
                const qsizetype stop = close < 0 ? page.size() : close;
                value = decodeReferences(page.sliced(i, stop - i));
                i = stop + 1;
            } else {
                const qsizetype from = i;
                while (i < page.size() && !isSpace(page[i]) && page[i] != '>')
                    ++i;
                value = decodeReferences(page.sliced(from, i - from));
            }
        }
        // A bare attribute gets an empty value.
        if (!name.isEmpty() && !tag.attributes.contains(name))
            tag.attributes.insert(name, value);
    }
    return tag; // unterminated: end stays -1
}

} // namespace

PageReadResult ReadSnippetPage(const QByteArray& page) {
    const QByteArray lower = page.toLower();
    qsizetype from = 0;
    while (true) {
        // Searching the lowered copy lets "<OBJECT" match.
        const qsizetype start = lower.indexOf("<object", from);
        if (start < 0)
            return {std::nullopt, QStringLiteral("the page holds no Sonvela song control "
                                                 "(object UserControl12)")};
        const Tag object = readTag(page, start);
        // `end` stays -1 only when reading reached the end of the page, so no later object could
        // follow.
        if (object.end < 0)
            return {std::nullopt, QStringLiteral("the page ends inside an object element")};
        from = object.end;
        // The id must match exactly, while the classid may use any letter case.
        if (object.attributes.value("id") != "UserControl12" ||
            object.attributes.value("classid").toLower() != kClassId)
            continue;

        // Without a closing tag, params up to the end of the page count.
        qsizetype close = lower.indexOf("</object", object.end);
        if (close < 0)
            close = page.size();
        std::optional<QByteArray> nhacnen;
        std::optional<QByteArray> loibaihat;
        // Only a param's start must lie before the close. An unterminated param still gives the
        // attributes read before the page ended.
        for (qsizetype at = lower.indexOf("<param", object.end); at >= 0 && at < close;
             at = lower.indexOf("<param", at + 1)) {
            const Tag param = readTag(page, at);
            const QByteArray name = param.attributes.value("name");
            // A param without a value attribute still counts, with an empty value.
            if (name == "nhacnen" && !nhacnen)
                nhacnen = param.attributes.value("value");
            else if (name == "loibaihat" && !loibaihat)
                loibaihat = param.attributes.value("value");
        }
        // A matching object without both params ends the scan; later objects are not tried. When
        // both are missing, loibaihat is the one named.
        if (!nhacnen || !loibaihat)
            return {std::nullopt,
                    QStringLiteral("the song control on the page lacks its %1 parameter")
                        .arg(!loibaihat ? QStringLiteral("loibaihat") : QStringLiteral("nhacnen"))};
        return {PageSong{*nhacnen, *loibaihat}, QString()};
    }
}
