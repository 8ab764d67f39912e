/*
 * Builds the self-contained singing page by filling the HTML template carried as a Qt resource.
 * BuildSingingPage prepares one byte value per placeholder: HTML-escaped text for the title,
 * author, addresses and lyric list, and script-safe JSON for the timed lines. It also prepares
 * CSS-ready colours and font, and the panel picture in base64. fill then substitutes all of them
 * in one pass over the template.
 */
#include "webpage/singingpage.h"

#include "suite/lyricdisplay.h"
#include "webpage/pagetext.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// A resource that cannot be opened gives empty bytes; an empty template makes BuildSingingPage
// return an empty page.
QByteArray resource(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives minutes and seconds, each padded to two digits, with the fraction dropped: 125.7 gives
// 02:05. Minutes never wrap into hours, so 3725 gives 62:05.
QString clock(double seconds) {
    const qint64 whole = qint64(seconds);
    return QStringLiteral("%1:%2")
        .arg(whole / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// Builds an object of title, author, titleTime and lines, each line holding time and text.
// ScriptSafeJson keeps it data inside the script element.
QByteArray songData(const SingingPageContent& content) {
    QJsonArray lines;
    for (const SingingPageContent::Line& line : content.lines)
        lines.append(
            QJsonObject{{QStringLiteral("time"), line.time}, {QStringLiteral("text"), line.text}});
    return ScriptSafeJson(
        QJsonDocument(QJsonObject{{QStringLiteral("title"), content.title},
                                  {QStringLiteral("author"), content.author},
                                  {QStringLiteral("titleTime"), content.titleTime},
                                  {QStringLiteral("lines"), lines}}));
}

// Writes one <li> per line, with its time as mm:ss in its own span and the HTML-escaped text after
// it.
QString lyricList(const SingingPageContent& content) {
    QString list;
    for (const SingingPageContent::Line& line : content.lines)
        list += QStringLiteral("<li><span class=\"at\">%1</span>%2</li>\n")
                    .arg(clock(line.time), HtmlEscaped(line.text));
    return list;
}

// A CSS string for a font name: quotes and backslashes escaped, and
// characters that would end the style element written as escapes.
QString cssString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        // Each such character becomes a CSS hex escape ended by a space. A quote becomes \22 and a
        // newline becomes \a.
        if (c == u'"' || c == u'\\' || c == u'<' || c == u'>' || c == u'&' || c.unicode() < 0x20)
            out += QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16);
        else
            out += c;
    }
    return out + u'"';
}

// Replaces each {{NAME}} of the template in one pass, so a value is never
// read as a placeholder.
QByteArray fill(const QByteArray& templ, const QHash<QByteArray, QByteArray>& values) {
    QByteArray out;
    // Reserves room for the template plus 64 KiB of values; longer values still fit as the array
    // grows.
    out.reserve(templ.size() + 64 * 1024);
    qsizetype at = 0;
    while (true) {
        const qsizetype open = templ.indexOf("{{", at);
        // The closing pair is searched for after the opening one, so {{}} yields an empty name.
        // When no closing pair follows, the rest is copied unchanged.
        const qsizetype close = open < 0 ? -1 : templ.indexOf("}}", open + 2);
        if (close < 0)
            break;
        out += QByteArrayView(templ).sliced(at, open - at);
        const QByteArray name = templ.sliced(open + 2, close - open - 2);
        const auto value = values.constFind(name);
        // An unknown name keeps its braces, so {{OTHER}} stays as written. Scanning resumes after
        // the closing pair in the template, and inserted values are never scanned.
        out += value == values.cend() ? templ.sliced(open, close + 2 - open) : *value;
        at = close + 2;
    }
    out += QByteArrayView(templ).sliced(at);
    return out;
}

} // namespace

QByteArray DefaultPanelPicture() {
    return resource(QStringLiteral(":/webpage/template.gif"));
}

QByteArray BuildSingingPage(const SingingPageContent& content) {
    // Every value is bytes ready for the template. The link is all ASCII from BuildSonvelaLink's
    // percent-encoding, so reading it as Latin-1 leaves it unchanged before its & is escaped for
    // the attribute.
    const QHash<QByteArray, QByteArray> values = {
        {"TITLE", HtmlEscaped(content.title).toUtf8()},
        {"AUTHOR", HtmlEscaped(content.author).toUtf8()},
        {"MUSIC", HtmlEscaped(content.musicAddress).toUtf8()},
        {"LINK", HtmlEscaped(QString::fromLatin1(content.link)).toUtf8()},
        {"LYRICS", lyricList(content).toUtf8()},
        {"SONG", songData(content)},
        {"PICTURE", content.picture.toBase64()},
        {"ACTIVE", CssColour(content.active).toLatin1()},
        {"INACTIVE", CssColour(content.inactive).toLatin1()},
        {"AUTHOR_COLOUR", CssColour(kAuthorColour).toLatin1()},
        {"BACKGROUND", CssColour(content.background).toLatin1()},
        {"FONT", cssString(content.fontFamily).toUtf8()},
        {"WEIGHT", content.bold ? "bold" : "normal"},
        {"STYLE", content.italic ? "italic" : "normal"},
    };
    return fill(resource(QStringLiteral(":/webpage/page.html")), values);
}
