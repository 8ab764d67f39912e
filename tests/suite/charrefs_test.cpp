#include "suite/charrefs.h"
#include "suite/eightbittext.h"
#include "suite/snippetpage.h"

#include <gtest/gtest.h>

namespace {

QByteArray pageWith(const QByteArray& music, const QByteArray& record) {
    return "<object classid='clsid:6A2D9E41-35C7-4B08-9E5F-D3170B4C8A62' id='UserControl12'>"
           "<param name='nhacnen' value='" +
           music + "'><param name='loibaihat' value='" + record + "'></object>";
}

TEST(CharacterReferences, ResolveAsABrowserDoesInAnAttributeValue) {
    struct Case {
        QByteArray raw;
        QByteArray bytes;
    };
    const Case cases[] = {
        // What an HTML editor writes for the TCVN3 byte 0xB5.
        {"&micro;", "\xb5"},
        {"&#181;", "\xb5"},
        {"&#xB5;", "\xb5"},
        {"&#XB5", "\xb5"},
        {"&#181x", "\xb5x"},
        {"&#00181;", "\xb5"},
        {"&agrave;", "\xe0"},
        {"&agrave", "\xe0"},
        {"B&agrave i", "B\xe0 i"},
        {"&agrave-x", "\xe0-x"},
        // A legacy name without ';' stays text before '=' or a letter or digit.
        {"&agravex", "&agravex"},
        {"&agrave=1", "&agrave=1"},
        {"&copy2019", "&copy2019"},
        {"&copy;2019", "\xa9"
                       "2019"},
        {"&AMP;&AMP", "&&"},
        // The longest name counts; names are case-sensitive.
        {"&notit;", "&notit;"},
        {"&not;it", "\xacit"},
        {"&not it", "\xac it"},
        {"&Amp;", "&Amp;"},
        {"&ampamp;", "&ampamp;"},
        {"&amp;amp;", "&amp;"},
        // Names a browser knows beyond the first eight.
        {"&Abreve;&abreve;&ecirc;&Dstrok;", "\xa1\xa8\xea\xa7"},
        {"&euro;&sbquo;&trade;&Yuml;", "\x80\x82\x99\x9f"},
        {"&lt;&gt;&quot;&apos;&nbsp;&reg;", "<>\"'\xa0\xae"},
        // Numbers 0x80..0x9F are read as Windows-1252, as browsers do.
        {"&#128;&#x82;&#x9F;&#129;&#x8D;", "\x80\x82\x9f\x81\x8d"},
        {"&#8364;&#x201A;&#x2122;", "\x80\x82\x99"},
        // Vietnamese letters beyond Windows-1252: their TCVN3 byte.
        {"&#x1EC7;&#259;&#x01B0;", "\xd6\xa8\xad"},
        // Not references at all.
        {"& &; &# &#; &#x; &#xg &&&", "& &; &# &#; &#x; &#xg &&&"},
        {"&unknownname;", "&unknownname;"},
        {"R&B", "R&B"},
        {"\xb5\x80\xff", "\xb5\x80\xff"},
        {"&", "&"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw.toStdString());
        const ResolvedValue resolved = ResolveReferences(c.raw, AppendRecordCharacter);
        EXPECT_FALSE(resolved.unheld.has_value());
        EXPECT_EQ(resolved.bytes.toHex(' '), c.bytes.toHex(' '));
    }
}

TEST(CharacterReferences, ACharacterTheSongTextCannotHoldRefusesThePageByName) {
    struct Case {
        QByteArray record;
        const char* named;
    };
    const Case cases[] = {
        {"SVL10|&#x4E2D;|%", "U+4E2D \"\u4E2D\""},
        // TCVN3 has no capital letters with tone marks.
        {"SVL10|&#x1EA0;|%", "U+1EA0 \"\u1EA0\""},
        {"SVL10|&#x1F600;|%", "U+1F600 \"\U0001F600\""},
        // A name that stands for two characters, the second one foreign.
        {"SVL10|&bne;|%", "U+20E5"},
        // What a browser puts for numbers that name no character.
        {"SVL10|&#0;|%", "U+FFFD"},
        {"SVL10|&#xD800;|%", "U+FFFD"},
        {"SVL10|&#x110000;|%", "U+FFFD"},
        {"SVL10|&#99999999999999999999999;|%", "U+FFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.toStdString());
        const PageReadResult read = ReadSnippetPage(pageWith("a.mid", c.record));
        EXPECT_FALSE(read.song.has_value());
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.named)) &&
                    read.error.contains("loibaihat"))
            << read.error.toStdString();
    }
}

TEST(CharacterReferences, TheMusicPathKeepsTheBytesThePlayerReadsItWith) {
    // The player reads the path as the system's 8-bit text; the page's own
    // bytes are that text already.
    const QString name = QStringLiteral("M\u01B0a \u00E0 \u20AC.mp3");
    const PageReadResult read =
        ReadSnippetPage(pageWith("/music/M&#x1B0;a &agrave; &euro;.mp3", "SVL10|x|%"));
    ASSERT_TRUE(read.song.has_value()) << read.error.toStdString();
    EXPECT_EQ(QString::fromLocal8Bit(read.song->music), "/music/" + name);

    const QByteArray raw = QStringLiteral("/music/M\u01B0a.mp3").toLocal8Bit();
    const PageReadResult kept = ReadSnippetPage(pageWith(raw, "SVL10|x|%"));
    ASSERT_TRUE(kept.song.has_value());
    EXPECT_EQ(kept.song->music, raw);
}

} // namespace
