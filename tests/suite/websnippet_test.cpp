/*
 * Checks the HTML that BuildWebSnippet writes for embedding a song: its fixed lines, where the
 * music path and the song record land, and how each value is escaped. A last test wraps the
 * snippet in a page and checks that ReadSnippetPage recovers the same path and the escaped record.
 * splitLines turns the output into lines and asserts on the way that each line ends with CRLF.
 */
#include "songdata/songrecord.h"
#include "suite/snippetpage.h"
#include "suite/websnippet.h"

#include <gtest/gtest.h>

namespace {

// Splits on LF and requires a CR before each LF, so every line must end with CRLF; a bare LF
// inside the snippet would fail the check.
QList<QByteArray> splitLines(const QByteArray& snippet) {
    QList<QByteArray> lines = snippet.split('\n');
    // The piece after the final LF is empty only when the snippet's last byte is that LF, so this
    // proves the snippet ends with a line end.
    EXPECT_EQ(lines.takeLast(), ""); // ends with a line end
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r'));
        // Drops the CR so the expected strings below are written without it.
        line.chop(1);
    }
    return lines;
}

// The snippet has six lines: fixed markup, the music parameter, the record parameter, more fixed
// markup, the scrolling title and closing markup. The fixed lines are pinned by size and ends
// rather than spelled out.
TEST(WebSnippet, FixedLinesAndValues) {
    const QList<QByteArray> lines = splitLines(
        BuildWebSnippet("C:\\m\\song.mid", "B\xb5i ca", "Me", {"5.000000 </Title>", "9 la"}));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0].size(), 864);
    EXPECT_TRUE(lines[0].startsWith("<div><table border='1' cellpadding='0'"));
    EXPECT_TRUE(lines[0].endsWith("<object classid='clsid:6A2D9E41-35C7-4B08-9E5F-D3170B4C8A62' "
                                  "id='UserControl12'><param name='_ExtentX' value='2355'>"
                                  "<param name='_ExtentY' value='2381'>"));
    EXPECT_EQ(lines[1], "<param name='nhacnen' value='C:\\m\\song.mid'>");
    // The record is "SVL10", title, author, each lyric line and a final "%", joined by '|'. The
    // title's TCVN3 byte \xb5 is kept raw here.
    EXPECT_EQ(lines[2],
              "<param name='loibaihat' value='SVL10|B\xb5i ca|Me|5.000000 </Title>|9 la|%'>");
    EXPECT_EQ(lines[3].size(), 491);
    EXPECT_TRUE(lines[3].startsWith("</object></td>"));
    EXPECT_TRUE(lines[3].endsWith("<b><font face='Verdana' size='5' color='#033553'>"));
    // In the visible title the TCVN3 bytes are converted: \xb5 becomes \xe0, as TCVN2UNICODE maps
    // it.
    EXPECT_EQ(lines[4], "<marquee scrollamount='2' scrolldelay='1' height='100%'>B\xe0i "
                        "ca</marquee></font></b></td>");
    EXPECT_EQ(lines[5].size(), 454);
    EXPECT_TRUE(lines[5].endsWith("</tr></table></div>"));
}

// With no lyric lines the record runs straight from the author to "%", and an empty music path
// gives an empty value.
TEST(WebSnippet, EmptyListAndNoMusic) {
    const QList<QByteArray> lines = splitLines(BuildWebSnippet("", "T", "A", {}));
    EXPECT_EQ(lines[1], "<param name='nhacnen' value=''>");
    EXPECT_EQ(lines[2], "<param name='loibaihat' value='SVL10|T|A|%'>");
}

TEST(WebSnippet, ValuesAreEscapedForHtml) {
    const QList<QByteArray> lines =
        splitLines(BuildWebSnippet("/m/Don't <Stop> & \"Go\".mp3", "Rock 'n' \"Roll\" & <Blues>",
                                   "R&B's", {"5.000000 </Title>"}));
    EXPECT_EQ(lines[1],
              "<param name='nhacnen' value='/m/Don&#39;t &lt;Stop&gt; &amp; &quot;Go&quot;.mp3'>");
    // Quotes travel as #39/#34 in the record; only its ampersands need escaping.
    EXPECT_EQ(lines[2], "<param name='loibaihat' value='SVL10|Rock #39n#39 #34Roll#34 &amp; "
                        "<Blues>|R&amp;B#39s|5.000000 </Title>|%'>");
    // The visible title gets full HTML escaping, '<' and '>' included, unlike the record
    // parameter.
    EXPECT_EQ(lines[4], "<marquee scrollamount='2' scrolldelay='1' height='100%'>Rock &#39;n&#39; "
                        "&quot;Roll&quot; &amp; &lt;Blues&gt;</marquee></font></b></td>");
}

// What the page control reads back is exactly the path and escaped record.
TEST(WebSnippet, TheControlStandInReadsBackWhatWasWritten) {
    const QByteArray music = "/m/Don't & <Stop>.mp3";
    const QByteArray title = "It's \xb5 & <b>";
    const QList<QByteArray> lines = {"5.000000 </Title>", "9 \"quoted\" & 100%"};
    // The snippet sits inside a page so the reader must find it among other markup.
    const PageReadResult read = ReadSnippetPage(
        "<html><body>" + BuildWebSnippet(music, title, "R&B", lines) + "</body></html>");
    ASSERT_TRUE(read.song.has_value()) << read.error.toStdString();
    EXPECT_EQ(read.song->music, music);
    // The record read back is the escaped form built from the same title, author and lines, not
    // the raw title bytes.
    EXPECT_EQ(read.song->record, EscapeSongRecord(BuildSongRecord(title, "R&B", lines)));
}

} // namespace
