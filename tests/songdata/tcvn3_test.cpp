#include "songdata/tcvn3.h"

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

// Every Vietnamese letter the code page holds, from the published table of
// TCVN3 bytes and the letters they stand for (the one the web export uses).
TEST(Tcvn3, EveryVietnameseLetterMatchesThePublishedTable) {
    const struct {
        unsigned char byte;
        char32_t letter;
    } table[] = {
        {0xA1, 0x0102}, // Ă
        {0xA2, 0x00C2}, // Â
        {0xA3, 0x00CA}, // Ê
        {0xA4, 0x00D4}, // Ô
        {0xA5, 0x01A0}, // Ơ
        {0xA6, 0x01AF}, // Ư
        {0xA7, 0x0110}, // Đ
        {0xA8, 0x0103}, // ă
        {0xA9, 0x00E2}, // â
        {0xAA, 0x00EA}, // ê
        {0xAB, 0x00F4}, // ô
        {0xAC, 0x01A1}, // ơ
        {0xAD, 0x01B0}, // ư
        {0xAE, 0x0111}, // đ
        {0xB5, 0x00E0}, // à
        {0xB6, 0x1EA3}, // ả
        {0xB7, 0x00E3}, // ã
        {0xB8, 0x00E1}, // á
        {0xB9, 0x1EA1}, // ạ
        {0xBB, 0x1EB1}, // ằ
        {0xBC, 0x1EB3}, // ẳ
        {0xBD, 0x1EB5}, // ẵ
        {0xBE, 0x1EAF}, // ắ
        {0xC6, 0x1EB7}, // ặ
        {0xC7, 0x1EA7}, // ầ
        {0xC8, 0x1EA9}, // ẩ
        {0xC9, 0x1EAB}, // ẫ
        {0xCA, 0x1EA5}, // ấ
        {0xCB, 0x1EAD}, // ậ
        {0xCC, 0x00E8}, // è
        {0xCE, 0x1EBB}, // ẻ
        {0xCF, 0x1EBD}, // ẽ
        {0xD0, 0x00E9}, // é
        {0xD1, 0x1EB9}, // ẹ
        {0xD2, 0x1EC1}, // ề
        {0xD3, 0x1EC3}, // ể
        {0xD4, 0x1EC5}, // ễ
        {0xD5, 0x1EBF}, // ế
        {0xD6, 0x1EC7}, // ệ
        {0xD7, 0x00EC}, // ì
        {0xD8, 0x1EC9}, // ỉ
        {0xDC, 0x0129}, // ĩ
        {0xDD, 0x00ED}, // í
        {0xDE, 0x1ECB}, // ị
        {0xDF, 0x00F2}, // ò
        {0xE1, 0x1ECF}, // ỏ
        {0xE2, 0x00F5}, // õ
        {0xE3, 0x00F3}, // ó
        {0xE4, 0x1ECD}, // ọ
        {0xE5, 0x1ED3}, // ồ
        {0xE6, 0x1ED5}, // ổ
        {0xE7, 0x1ED7}, // ỗ
        {0xE8, 0x1ED1}, // ố
        {0xE9, 0x1ED9}, // ộ
        {0xEA, 0x1EDD}, // ờ
        {0xEB, 0x1EDF}, // ở
        {0xEC, 0x1EE1}, // ỡ
        {0xED, 0x1EDB}, // ớ
        {0xEE, 0x1EE3}, // ợ
        {0xEF, 0x00F9}, // ù
        {0xF1, 0x1EE7}, // ủ
        {0xF2, 0x0169}, // ũ
        {0xF3, 0x00FA}, // ú
        {0xF4, 0x1EE5}, // ụ
        {0xF5, 0x1EEB}, // ừ
        {0xF6, 0x1EED}, // ử
        {0xF7, 0x1EEF}, // ữ
        {0xF8, 0x1EE9}, // ứ
        {0xF9, 0x1EF1}, // ự
        {0xFA, 0x1EF3}, // ỳ
        {0xFB, 0x1EF7}, // ỷ
        {0xFC, 0x1EF9}, // ỹ
        {0xFD, 0x00FD}, // ý
        {0xFE, 0x1EF5}, // ỵ
    };
    ASSERT_EQ(std::size(table), 74u);
    for (const auto& row : table) {
        const QByteArray byte(1, char(row.byte));
        const QString letter = QString::fromUcs4(&row.letter, 1);
        EXPECT_EQ(Tcvn3::toUnicode(byte), letter) << int(row.byte);
        EXPECT_EQ(Tcvn3::fromUnicode(letter), byte) << int(row.byte);
    }
}

} // namespace
