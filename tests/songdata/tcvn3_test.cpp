#include "tcvn3.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(Tcvn3, EveryByteSurvivesTheRoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Tcvn3::toUnicode(all);
    ASSERT_EQ(text.size(), 256);
    QList<char32_t> bad;
    EXPECT_EQ(Tcvn3::fromUnicode(text, &bad), all);
    EXPECT_TRUE(bad.isEmpty());
    // One byte, one character: no two bytes decode alike.
    QSet<QChar> distinct(text.begin(), text.end());
    EXPECT_EQ(distinct.size(), 256);
}

TEST(Tcvn3, DecodesVietnameseLetters) {
    // "Việt Nam đẹp" and the seven capitals.
    EXPECT_EQ(Tcvn3::toUnicode("Vi\xd6t Nam \xae\xd1p"), QString::fromUtf8("Việt Nam đẹp"));
    EXPECT_EQ(Tcvn3::toUnicode("\xa1\xa2\xa3\xa4\xa5\xa6\xa7"), QString::fromUtf8("ĂÂÊÔƠƯĐ"));
    EXPECT_EQ(Tcvn3::toUnicode("\xb5\xb8\xfd\xe3"), QString::fromUtf8("àáýó"));
}

TEST(Tcvn3, EncodesComposedAndDecomposedInput) {
    EXPECT_EQ(Tcvn3::fromUnicode(QString::fromUtf8("Việt")), QByteArray("Vi\xd6t"));
    // "e" + circumflex + dot below, as some input methods send it.
    EXPECT_EQ(Tcvn3::fromUnicode(QString::fromUtf8("Vie\u0302\u0323t")), QByteArray("Vi\xd6t"));
}

TEST(Tcvn3, ReportsWhatItCannotHold) {
    QList<char32_t> bad;
    // Upper-case toned letters and characters beyond the code page.
    const QByteArray bytes = Tcvn3::fromUnicode(QString::fromUtf8("Ầm ư 中 😀"), &bad);
    EXPECT_EQ(bytes, QByteArray("?m \xad ? ?"));
    EXPECT_EQ(bad, (QList<char32_t>{U'Ầ', U'中', U'😀'}));
    // Capitals with tone marks are refused alike, Latin-1 ones included.
    for (const char* capital : {"Ầ", "Á", "À", "Ò", "Ú", "Í", "Ã"})
        EXPECT_FALSE(Tcvn3::canEncode(QString::fromUtf8(capital))) << capital;
    EXPECT_TRUE(Tcvn3::canEncode(QString::fromUtf8("ầ “x”")));
}

} // namespace
