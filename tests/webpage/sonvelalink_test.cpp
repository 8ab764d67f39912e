/*
 * Tests building and parsing sonvela: links, which carry a music name and a song record as the
 * nhacnen and loibaihat query values. A round trip with hostile bytes checks that building escapes
 * everything but unreserved characters and the link's own punctuation. Tables then check which
 * spellings parsing accepts, and the reason it gives for each one it refuses.
 */
#include "webpage/sonvelalink.h"

#include <gtest/gtest.h>

namespace {

TEST(SonvelaLink, CarriesAnyMusicAndRecordThrough) {
    const QString music = QString::fromUtf8("/nhạc/Bài hát [1] #?&=%+'\" .mp3");
    QByteArray record = "SVL10|C\xa9u h\xb8t #34q#34|A & B|5.000000 </Title>|10 x=1&y|%";
    // The length argument keeps the NUL byte, so the record ends in bytes that are not valid UTF-8
    // and must still survive unchanged.
    record += QByteArray("\0\xff%", 3);
    const QByteArray link = BuildSonvelaLink(music, record);
    // Nothing but the link's own punctuation and unreserved characters.
    for (const char c : link)
        EXPECT_TRUE(QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                               "-._~%:?=&")
                        .contains(c))
            << c;
    // Parsing must give back the exact music text and record bytes that were built into the link.
    const SonvelaLinkResult read = ParseSonvelaLink(link);
    ASSERT_TRUE(read.link) << read.error.toStdString();
    EXPECT_EQ(read.link->music, music);
    EXPECT_EQ(read.link->record, record);
}

TEST(SonvelaLink, ReadsEveryFormItAllows) {
    struct Case {
        QByteArray link;
        QString music;
        QByteArray record;
    };
    // Accepted forms include the scheme in any case, with or without // and ?, and parameters in
    // either order. Unknown parameters are ignored, a fragment is dropped, + stays a literal plus,
    // and values may be empty.
    const Case cases[] = {
        {"sonvela:?nhacnen=a.mp3&loibaihat=SVL10%7Cx", "a.mp3", "SVL10|x"},
        {"SONVELA://?loibaihat=r&nhacnen=http%3A%2F%2Fh%2Fa.mp3", "http://h/a.mp3", "r"},
        {"sonvela:nhacnen=a+b&other=1&loibaihat=r#t=5", "a+b", "r"},
        {"sonvela:?nhacnen=&loibaihat=", "", ""},
    };
    for (const Case& c : cases) {
        const SonvelaLinkResult read = ParseSonvelaLink(c.link);
        ASSERT_TRUE(read.link) << c.link.constData() << ": " << read.error.toStdString();
        EXPECT_EQ(read.link->music, c.music) << c.link.constData();
        EXPECT_EQ(read.link->record, c.record) << c.link.constData();
    }
}

TEST(SonvelaLink, RefusesWhatItCannotReadWhole) {
    struct Case {
        QByteArray link;
        const char* says;
    };
    // Refused forms are another scheme, either value missing, a % not followed by two hex digits,
    // a repeated parameter, and a music name that is not UTF-8. The record gets no UTF-8 check, as
    // the round trip above shows.
    const Case cases[] = {
        {"http://host/?nhacnen=a&loibaihat=r", "not a sonvela: link"},
        {"sonvela:?nhacnen=a.mp3", "loibaihat is missing"},
        {"sonvela:?loibaihat=r", "nhacnen is missing"},
        {"sonvela:?nhacnen=a&loibaihat=%G1", "broken escape"},
        {"sonvela:?nhacnen=a&loibaihat=r%", "broken escape"},
        {"sonvela:?nhacnen=a&loibaihat=r%4", "broken escape"},
        {"sonvela:?nhacnen=a%&loibaihat=r", "broken escape"},
        {"sonvela:?nhacnen=a&loibaihat=r&loibaihat=s", "twice"},
        {"sonvela:?nhacnen=%FF&loibaihat=r", "not UTF-8"},
    };
    for (const Case& c : cases) {
        const SonvelaLinkResult read = ParseSonvelaLink(c.link);
        EXPECT_FALSE(read.link) << c.link.constData();
        EXPECT_TRUE(read.error.contains(QLatin1String(c.says))) << read.error.toStdString();
    }
}

} // namespace
