/*
 * Formats values for each place they take in the singing page: HTML text and attributes, script
 * data, CSS colours and the audio element's address. MusicAddress relies on IsMusicUrl to tell an
 * address with a scheme from a local path. It then keeps only http, https and file URLs, or turns
 * a path into a file URL when absolute and a percent-encoded relative address otherwise.
 */
#include "webpage/pagetext.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

QString HtmlEscaped(const QString& text) {
    QString out;
    // Reserves room for some references beyond the text's own length; the string still grows if
    // more are needed.
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QByteArray ScriptSafeJson(const QJsonDocument& document) {
    // These bytes only occur inside JSON strings, where \u escapes mean the
    // same characters.
    QByteArray json = document.toJson(QJsonDocument::Compact);
    json.replace("<", "\\u003c")
        .replace(">", "\\u003e")
        .replace("&", "\\u0026")
        .replace("\xE2\x80\xA8", "\\u2028")
        .replace("\xE2\x80\xA9", "\\u2029");
    return json;
}

QString CssColour(quint32 bgr) {
    // Red sits in the low byte. For example, 0x00336699 gives red 0x99, green 0x66 and blue 0x33,
    // which becomes #996633.
    const quint32 red = bgr & 0xFF;
    const quint32 green = (bgr >> 8) & 0xFF;
    const quint32 blue = (bgr >> 16) & 0xFF;
    // Width 6 with '0' fill keeps the leading zeros, so 0x0000C000 gives #00c000 in lowercase hex.
    return QStringLiteral("#%1").arg((red << 16) | (green << 8) | blue, 6, 16, QLatin1Char('0'));
}

bool IsMusicUrl(const QString& music) {
    // Two letters at least, so a Windows drive "C:" stays a path.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(music).hasMatch();
}

std::optional<QString> MusicAddress(const QString& music) {
    if (music.isEmpty())
        return std::nullopt;
    if (IsMusicUrl(music)) {
        const QUrl url(music);
        const QString scheme = url.scheme().toLower();
        // Any other scheme, such as ftp:, gives nothing, and so does an address QUrl cannot parse.
        if (!url.isValid() || (scheme != u"http" && scheme != u"https" && scheme != u"file"))
            return std::nullopt;
        return url.toString(QUrl::FullyEncoded);
    }
    // Backslashes become slashes first, so a Windows path is judged and encoded like any other.
    const QString path = QDir::fromNativeSeparators(music);
    if (QDir::isAbsolutePath(path))
        return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    // Every byte of the UTF-8 text is percent-encoded except the unreserved characters and '/'.
    // For example, my song.mp3 becomes my%20song.mp3, which stays relative to the page.
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}
