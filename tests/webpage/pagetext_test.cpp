/*
 * Tests the helpers that put values into the singing page. They cover HTML escaping, JSON that can
 * sit inside a script element, colour values turned into CSS, music addresses, and the built page
 * with its panel picture. Each test feeds hostile or non-ASCII input and checks the exact output,
 * so a change to any escaping rule shows up here as a mismatch.
 */
#include "webpage/pagetext.h"
#include "webpage/singingpage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

TEST(PageText, HtmlEscapesEveryCharacterMarkupReads) {
    // The input already holds an entity, so the expectation shows that & is escaped again (&amp;
    // becomes &amp;amp;) and that non-ASCII letters pass through unchanged.
    EXPECT_EQ(HtmlEscaped(QStringLiteral("<a href='x'>\"&amp;\"</a> Chiều")),
              QStringLiteral("&lt;a href=&#39;x&#39;&gt;&quot;&amp;amp;&quot;&lt;/a&gt; Chiều"));
}

TEST(PageText, JsonCannotEndTheScriptItSitsIn) {
    const QString hostile = QStringLiteral("</script><!-- & \u2028\u2029 \"q\" Chiều");
    const QByteArray json = ScriptSafeJson(QJsonDocument(QJsonArray{hostile}));
    // Each listed byte sequence must be absent from the output, while a JSON reader still reads
    // the escaped forms back to the same string, as the round trip below checks.
    for (const char* bad : {"<", ">", "&", "\xE2\x80\xA8", "\xE2\x80\xA9"})
        EXPECT_FALSE(json.contains(bad)) << bad;
    // Still the same text to a JSON reader.
    EXPECT_EQ(QJsonDocument::fromJson(json).array().at(0).toString(), hostile);
}

TEST(PageText, CssColourTurnsBgrIntoRgb) {
    EXPECT_EQ(CssColour(0x00FFFFFF), "#ffffff");
    EXPECT_EQ(CssColour(0x0000C000), "#00c000");
    EXPECT_EQ(CssColour(0x0080FFFF), "#ffff80");
    // The low byte of the value becomes red. For 0x00123456 that gives red 0x56, green 0x34 and
    // blue 0x12, hence #563412.
    EXPECT_EQ(CssColour(0x00123456), "#563412");
}

TEST(PageText, MusicAddressKeepsThePageReadingTheRightFile) {
    struct Case {
        QString music;
        std::optional<QString> address;
    };
    // A relative name is percent-encoded from its UTF-8 bytes and an absolute path becomes a file:
    // URL. An http address keeps its query but gets spaces encoded and its scheme lowered. Any
    // other scheme, or an empty name, gives no address.
    const Case cases[] = {
        {"song.mp3", "song.mp3"},
        {QString::fromUtf8("Bài hát [1] #?%'\".ogg"),
         "B%C3%A0i%20h%C3%A1t%20%5B1%5D%20%23%3F%25%27%22.ogg"},
        {"music/a b.wav", "music/a%20b.wav"},
        {"/srv/a#b.mid", "file:///srv/a%23b.mid"},
        {"https://example.com/a b.mp3?x=1", "https://example.com/a%20b.mp3?x=1"},
        {"HTTP://example.com/a.mp3", "http://example.com/a.mp3"},
        {"file:///srv/a.wav", "file:///srv/a.wav"},
        {"javascript:alert(1)", std::nullopt},
        {"data:audio/wav;base64,AAAA", std::nullopt},
        {"", std::nullopt},
    };
    // value_or maps both sides to the same marker, so a missing address compares equal to an
    // expected nullopt.
    for (const Case& c : cases)
        EXPECT_EQ(MusicAddress(c.music).value_or("<none>"), c.address.value_or("<none>"))
            << c.music.toStdString();
}

TEST(SingingPageBuild, EveryValueIsEscapedForItsPlace) {
    SingingPageContent content;
    content.title = QStringLiteral("{{SONG}} </title><script>x()</script>");
    content.author = QStringLiteral("\"><img src=x>");
    content.lines = {{10, QStringLiteral("</script><script>y()</script>")}};
    content.musicAddress = QStringLiteral("a\".mp3");
    content.link = "sonvela:?nhacnen=a&loibaihat=b";
    content.fontFamily = QStringLiteral("x\"; } </style><script>z()</script>");
    const QByteArray page = BuildSingingPage(content);
    ASSERT_FALSE(page.isEmpty());
    // Only the page's own two scripts and style; no value became markup.
    EXPECT_EQ(page.count("<script"), 2);
    EXPECT_EQ(page.count("</script>"), 2);
    EXPECT_EQ(page.count("</style>"), 1);
    EXPECT_EQ(page.count("<img"), 1); // the panel picture
    EXPECT_TRUE(page.contains("src=\"a&quot;.mp3\""));
    // Inside the attribute the link's & is escaped, while ? and = stay as written.
    EXPECT_TRUE(page.contains("href=\"sonvela:?nhacnen=a&amp;loibaihat=b\""));
    // A value that looks like a placeholder stays text.
    EXPECT_TRUE(page.contains("<h1 id=\"title\">{{SONG}} &lt;/title&gt;"));
    // No {{TITLE}} text is left in the page, even though the title itself holds brace-wrapped
    // text.
    EXPECT_FALSE(page.contains("{{TITLE}}"));
}

TEST(SingingPageBuild, CarriesThePanelPicture) {
    const QByteArray picture = DefaultPanelPicture();
    // The default picture must start as GIF data, since the page embeds it under an image/gif data
    // URL.
    ASSERT_TRUE(picture.startsWith("GIF89a"));
    SingingPageContent content;
    content.picture = picture;
    EXPECT_TRUE(BuildSingingPage(content).contains("data:image/gif;base64," + picture.toBase64()));
}

} // namespace
