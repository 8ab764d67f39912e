/*
 * Writes the HTML that embeds the web page song control. It holds fixed table markup, the
 * control's object tag with the class id without braces and the id UserControl12, and two param
 * lines that carry the music path and the escaped song record under the names ReadSnippetPage
 * looks for. A scrolling title follows. EscapeHtmlAttribute protects the values, so a reader that
 * resolves character references gets the same bytes back.
 */
#include "suite/websnippet.h"

#include "songdata/songrecord.h"
#include "suite/songcontrol.h"
#include "suite/tcvn2unicode.h"

namespace {

const QByteArray kLine1 =
    "<div><table border='1' cellpadding='0' cellspacing='0' style='border-collapse: collapse;"
    " border-width: 0' bordercolor='#111111' width='442' height='168' background='template.gi"
    "f'><tr><td width='21' height='39' style='border-style: none; border-width: medium' valig"
    "n='top'></td><td width='89' height='39' style='border-style: none; border-width: medium'"
    " valign='top'>&nbsp;</td><td width='329' height='39' style='border-style: none; border-w"
    "idth: medium' valign='top' colspan='3'>&nbsp;</td></tr><tr><td width='21' height='90' st"
    "yle='border-style: none; border-width: medium' valign='top' rowspan='3'>&nbsp;</td><td w"
    "idth='89' height='90' style='border-style: none; border-width: medium' valign='top' rows"
    "pan='3'><object classid='clsid:";
// The song control's class id, without its braces, goes between these two.
const QByteArray kLine1End =
    "' id='UserControl12'><param name='_ExtentX' value='2355'><param name='_ExtentY' "
    "value='2381'>";

const QByteArray kLine4 =
    "</object></td><td width='26' height='90' style='border-style: none; border-width: medium"
    "' valign='top' rowspan='3'>&nbsp;</td><td width='201' height='25' style='border-style: n"
    "one; border-width: medium' valign='top'>&nbsp;</td><td width='100' height='90' style='bo"
    "rder-style: none; border-width: medium' valign='top' rowspan='3'>&nbsp;</td></tr><tr><td"
    " width='201' height='35' style='border-style: none; border-width: medium' valign='bottom"
    "'><b><font face='Verdana' size='5' color='#033553'>";

const QByteArray kLine6 =
    "</tr><tr><td width='201' height='24' style='border-style: none; border-width: medium' va"
    "lign='bottom'>&nbsp;</td></tr><tr><td width='21' height='39' style='border-style: none; "
    "border-width: medium' valign='top'>&nbsp;</td><td width='89' height='39' style='border-s"
    "tyle: none; border-width: medium' valign='top'>&nbsp;</td><td width='329' height='39' st"
    "yle='border-style: none; border-width: medium' valign='top' colspan='3'>&nbsp;</td></tr>"
    "</table></div>";

} // namespace

// Example: "a&b<'" gives "a&amp;b&lt;&#39;" in full mode and "a&amp;b<'" with ampersandOnly. One
// byte can grow to six ("&quot;"), so the reservation is only a lower bound.
QByteArray EscapeHtmlAttribute(const QByteArray& text, bool ampersandOnly) {
    QByteArray out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out.append("&amp;");
            break;
        case '<':
            out.append(ampersandOnly ? "<" : "&lt;");
            break;
        case '>':
            out.append(ampersandOnly ? ">" : "&gt;");
            break;
        case '\'':
            out.append(ampersandOnly ? "'" : "&#39;");
            break;
        case '"':
            out.append(ampersandOnly ? "\"" : "&quot;");
            break;
        default:
            out.append(c);
        }
    }
    return out;
}

QByteArray BuildWebSnippet(const QByteArray& musicPath, const QByteArray& title,
                           const QByteArray& author, const QList<QByteArray>& lines) {
    // The author and the lines reach the page only through this record, whose bytes
    // BuildSongRecord and EscapeSongRecord decide.
    const QByteArray record = EscapeSongRecord(BuildSongRecord(title, author, lines));
    QByteArray snippet;
    const QString classId = SongControl::classId();
    // mid(1, size - 2) drops the braces and turns the 38-character id into 36 characters, the form
    // the reader compares after "clsid:" in any letter case.
    snippet += kLine1 + classId.mid(1, classId.size() - 2).toLatin1() + kLine1End + "\r\n";
    snippet += "<param name='nhacnen' value='" + EscapeHtmlAttribute(musicPath) + "'>\r\n";
    snippet += "<param name='loibaihat' value='" + EscapeHtmlAttribute(record, true) + "'>\r\n";
    snippet += kLine4 + "\r\n";
    // The title is escaped before the TCVN3 conversion. In the other order, the '&' of each "&#N;"
    // the conversion writes would become "&amp;", and the page would show the reference as text.
    snippet += "<marquee scrollamount='2' scrolldelay='1' height='100%'>" +
               TCVN2UNICODE(EscapeHtmlAttribute(title)) + "</marquee></font></b></td>\r\n";
    snippet += kLine6 + "\r\n";
    return snippet;
}
