/*
 * ReadSnippetPage reads raw HTML bytes as a browser would and looks for the object element with
 * the expected classid and id. Inside it, the nhacnen parameter gives the music path and loibaihat
 * gives the song record. Character references in the values are resolved, and all other bytes are
 * kept. The result holds either the song or a reason for refusing the page, such as a missing
 * control or parameter, a page cut off inside a value, or a line break in either value.
 */
#include "suite/snippetpage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The control's opening tag, with two unrelated parameters and a CR LF, as an editor emits it.
const QByteArray kObject = "<object classid='clsid:6A2D9E41-35C7-4B08-9E5F-D3170B4C8A62' "
                           "id='UserControl12'><param name='_ExtentX' value='2355'>"
                           "<param name='_ExtentY' value='2381'>\r\n";

// Buries the parameters in layout markup so the reader must find the object deep in the page;
// object replaces the opening tag, and the closing </object> is always added.
QByteArray page(const QByteArray& params, const QByteArray& object = kObject) {
    return "<html><body><p>My song</p><div><table><tr><td>" + object + params +
           "</object></td></tr></table></div></body></html>";
}

TEST(SnippetPage, ReadsBothParametersAsABrowserDecodesThem) {
    struct Case {
        QByteArray params;
        QByteArray music;
        QByteArray record;
    };
    const Case cases[] = {
        {"<param name='nhacnen' value='C:\\songs\\a.mid'>\r\n"
         "<param name='loibaihat' value='SVL10|B\xb5i|Me|5.000000 </Title>|%'>\r\n",
         "C:\\songs\\a.mid", "SVL10|B\xb5i|Me|5.000000 </Title>|%"},
        // References are resolved; the TCVN3 bytes of the page stay as they are.
        {"<PARAM NAME=\"nhacnen\" VALUE=\"Don&#39;t &amp; Stop.mp3\">"
         "<param value='SVL10|R&amp;B &lt;x&gt; &#224;|&quot;|%' name=loibaihat>",
         "Don't & Stop.mp3", "SVL10|R&B <x> \xe0|\"|%"},
        // A Vietnamese letter beyond the page's code page becomes its TCVN3 byte.
        {"<param name='nhacnen' value=''><param name='loibaihat' value='SVL10|&#x1EC7;|%'>", "",
         "SVL10|\xd6|%"},
        // The first of two parameters or attributes of one name counts.
        {"<param name='nhacnen' value='a.mid' value='b.mid'><param name='nhacnen' value='c.mid'>"
         "<param name='loibaihat' value='one'><param name='loibaihat' value='two'>",
         "a.mid", "one"},
        // Unquoted values; a tag that meets '<' before its '>' ends there.
        {"<param name=nhacnen value=a.mid<param name=loibaihat value=SVL10|x|%>", "a.mid",
         "SVL10|x|%"},
        {"<param name='nhacnen' value='a.mid'\r\n<param name='loibaihat' value='SVL10|x|%'",
         "a.mid", "SVL10|x|%"},
        // A tag whose name only starts like "param" is another tag.
        {"<params name='nhacnen' value='no.mid'><param name='nhacnen' value='a.mid'>"
         "<param name='loibaihat' value='r'>",
         "a.mid", "r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params.toStdString());
        const PageReadResult read = ReadSnippetPage(page(c.params));
        ASSERT_TRUE(read.song.has_value()) << read.error.toStdString();
        EXPECT_EQ(read.song->music, c.music);
        EXPECT_EQ(read.song->record, c.record);
    }
}

TEST(SnippetPage, PagesWithoutTheControlOrItsParametersAreRefused) {
    const QByteArray both =
        "<param name='nhacnen' value='a.mid'><param name='loibaihat' value='x'>";
    const QByteArray otherClass =
        "<object classid='clsid:00000000-0000-0000-0000-000000000000' id='UserControl12'>";
    const QByteArray otherId =
        "<object classid='clsid:6A2D9E41-35C7-4B08-9E5F-D3170B4C8A62' id='Other'>";
    // Each page lacks one thing: the control, its exact classid or id, one of the two parameters,
    // the '>' of the object tag, any bytes at all, or a closing quote on the last value.
    const QByteArray pages[] = {
        "<html><body>no control here</body></html>",
        page(both, otherClass),
        page(both, otherId),
        page("<param name='nhacnen' value='a.mid'>"),
        page("<param name='loibaihat' value='SVL10|||%'>"),
        "<object classid='clsid:6A2D9E41-35C7-4B08-9E5F-D3170B4C8A62' id='UserControl12' ",
        "",
        // The page ends inside the quoted value: a browser drops the tag.
        page("") + "<param name='nhacnen' value='a.mid'><param name='loibaihat' value='x",
    };
    for (const QByteArray& p : pages) {
        const PageReadResult read = ReadSnippetPage(p);
        EXPECT_FALSE(read.song.has_value()) << p.toStdString();
        EXPECT_FALSE(read.error.isEmpty());
    }
    // Parameters outside the object do not count.
    EXPECT_FALSE(ReadSnippetPage(page("") + both).song.has_value());
}

TEST(SnippetPage, RefusalsSayWhatIsMissingInASingersWords) {
    struct Case {
        QByteArray page;
        QString says;
    };
    // Each refusal has its own wording: a page with only loibaihat lacks the music path, and a
    // page with only nhacnen lacks the song text.
    const Case cases[] = {
        {"<html><body>no control here</body></html>", "the page holds no Sonvela song"},
        {page("<param name='nhacnen' value='a.mid'>"), "has no song text"},
        {page("<param name='loibaihat' value='SVL10|||%'>"), "has no music path"},
    };
    for (const Case& c : cases) {
        const QString error = ReadSnippetPage(c.page).error;
        EXPECT_TRUE(error.contains(c.says)) << error.toStdString();
        // Nothing of the control's inner names.
        EXPECT_FALSE(error.contains("UserControl12") || error.contains("clsid") ||
                     error.contains("object"))
            << error.toStdString();
    }
}

// An object that is never closed runs to the end of the page, so parameters after unrelated markup
// such as <p> still belong to it.
TEST(SnippetPage, AControlThatIsNeverClosedStillYieldsItsParameters) {
    // As in a browser, the element runs to the end of the page.
    const QByteArray unclosed = "<html><body>" + kObject +
                                "<param name='nhacnen' value='a.mid'>"
                                "<p>text</p><param name='loibaihat' value='SVL10|x|%'>";
    const PageReadResult read = ReadSnippetPage(unclosed);
    ASSERT_TRUE(read.song.has_value()) << read.error.toStdString();
    EXPECT_EQ(read.song->music, "a.mid");
    EXPECT_EQ(read.song->record, "SVL10|x|%");
}

TEST(SnippetPage, ALineBreakInEitherParameterIsRefused) {
    // A lone carriage return would end the drop file's line just as a line feed.
    const QByteArray breaks[] = {"\n",    "\r",    "\r\n",  "&#10;",
                                 "&#13;", "&#xD;", "&#x0d", "&NewLine;"};
    // Both raw and referenced breaks count, including hex references in either case, a reference
    // without ';', and the named &NewLine;.
    for (const char* param : {"nhacnen", "loibaihat"}) {
        for (const QByteArray& lineBreak : breaks) {
            SCOPED_TRACE(std::string(param) + " " + lineBreak.toStdString());
            QByteArray params = "<param name='nhacnen' value='a.mid'>"
                                "<param name='loibaihat' value='SVL10|T|A|%'>";
            const QByteArray named = QByteArray("name='") + param + "' value='";
            // The +2 puts the break two bytes into the value, after "a." or "SV", so it never sits
            // at either end.
            params.insert(params.indexOf(named) + named.size() + 2, lineBreak);
            const PageReadResult read = ReadSnippetPage(page(params));
            EXPECT_FALSE(read.song.has_value());
            // The reason names the parameter that held the break.
            EXPECT_TRUE(read.error.contains("line break") && read.error.contains(param))
                << read.error.toStdString();
        }
    }
}

TEST(SnippetPage, HostilePagesAreReadToTheirEnd) {
    // Both once cost minutes of processor time.
    const QByteArray unclosedParams = kObject + QByteArray("<param ").repeated(40000);
    EXPECT_EQ(ReadSnippetPage(unclosedParams).error,
              "the Sonvela song on the page has no song text (its loibaihat parameter is "
              "missing)");
    // 280000 ampersands, none of which starts a reference, must come back byte for byte as the
    // record.
    const QByteArray ampersands = page("<param name='nhacnen' value='a.mid'>"
                                       "<param name='loibaihat' value='" +
                                       QByteArray(280000, '&') + "'>");
    const PageReadResult read = ReadSnippetPage(ampersands);
    ASSERT_TRUE(read.song.has_value());
    EXPECT_EQ(read.song->record, QByteArray(280000, '&'));
}

} // namespace
