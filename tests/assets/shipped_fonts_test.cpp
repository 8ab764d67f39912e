/*
 * Checks each shipped font file, once per font, through the parameterized suite. Qt must register
 * the file under the expected family and pick it with the expected weight. The font must have
 * glyphs for a set of Vietnamese letters, and its OpenType name table must keep none of the
 * reserved words. A last test checks the licence text shipped beside the fonts.
 */
#include "shipped_file.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QtEndian>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct ShippedFont {
    const char* file;
    const char* family;
    bool bold;
};

// Lets GoogleTest print a parameter as its file name in failure messages.
void PrintTo(const ShippedFont& font, std::ostream* out) {
    *out << font.file;
}

class ShippedFonts : public ::testing::TestWithParam<ShippedFont> {};

TEST_P(ShippedFonts, RegistersUnderItsFamilyName) {
    const ShippedFont& font = GetParam();
    const int id = QFontDatabase::addApplicationFont(shippedFile(font.file));
    ASSERT_NE(id, -1) << font.file;
    // Joining with '|' makes a file that registers more than one family fail, since the result
    // must equal the one expected family.
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id).join('|').toStdString(), font.family);

    QFont requested(font.family);
    requested.setPointSizeF(14.25);
    requested.setBold(font.bold);
    // QFontInfo describes the font actually matched, so a fallback family or weight shows up here.
    const QFontInfo info(requested);
    EXPECT_EQ(info.family().toStdString(), font.family);
    EXPECT_EQ(info.bold(), font.bold);
}

TEST_P(ShippedFonts, HoldsVietnameseLetters) {
    // QRawFont loads straight from the file, apart from the registration above.
    const QRawFont raw(shippedFile(GetParam().file), 14.25);
    ASSERT_TRUE(raw.isValid());
    // ệ ư đ Ơ Ư Đ ỹ ắ ầ ợ
    for (char32_t c :
         {0x1EC7, 0x01B0, 0x0111, 0x01A0, 0x01AF, 0x0110, 0x1EF9, 0x1EAF, 0x1EA7, 0x1EE3})
        EXPECT_TRUE(raw.supportsCharacter(c)) << std::hex << uint32_t(c);
}

// The font's licence allows renamed copies only: no naming record may keep a
// reserved name. The copyright and licence records (0, 13, 14) stay as they are.
TEST_P(ShippedFonts, NamesLeaveOutTheReservedWords) {
    const QRawFont raw(shippedFile(GetParam().file), 12);
    const QByteArray table = raw.fontTable("name");
    ASSERT_GE(table.size(), 6);
    const auto* data = reinterpret_cast<const uchar*>(table.constData());
    // The name table starts with format, record count and string storage offset, each 16-bit
    // big-endian. Each 12-byte record then holds platform, encoding, language, name id, length and
    // offset.
    const int count = qFromBigEndian<quint16>(data + 2);
    const int strings = qFromBigEndian<quint16>(data + 4);
    ASSERT_GE(table.size(), 6 + 12 * count);
    int names = 0;
    for (int i = 0; i < count; ++i) {
        const uchar* record = data + 6 + 12 * i;
        const int platform = qFromBigEndian<quint16>(record);
        const int nameId = qFromBigEndian<quint16>(record + 6);
        const QByteArray bytes = table.mid(strings + qFromBigEndian<quint16>(record + 10),
                                           qFromBigEndian<quint16>(record + 8));
        if (nameId == 0 || nameId == 13 || nameId == 14)
            continue;
        QString text;
        if (platform == 1) {
            text = QString::fromLatin1(bytes);
        } else {
            // Other platforms are read as UTF-16 big-endian, and an odd trailing byte is dropped.
            for (int k = 0; k + 1 < bytes.size(); k += 2)
                text += QChar(qFromBigEndian<quint16>(bytes.constData() + k));
        }
        ++names;
        for (const char* reserved : {"bitstream", "vera", "arev", "tavmjong"})
            EXPECT_FALSE(text.contains(QLatin1String(reserved), Qt::CaseInsensitive))
                << "name " << nameId << ": " << text.toStdString();
    }
    // Fails when every record was skipped, so a table that holds only the exempt records cannot
    // pass unchecked.
    EXPECT_GT(names, 0);
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedFonts,
                         ::testing::Values(ShippedFont{"VNAVANB.ttf", ".VnAvant", true},
                                           ShippedFont{"vknt.fon", "VK Sans Serif", false}));

TEST(ShippedFontLicence, CarriesTheFullTerms) {
    const QByteArray text = readAll(shippedFile("FONTS-LICENSE.txt"));
    EXPECT_TRUE(text.contains("Bitstream Vera Fonts Copyright"));
    EXPECT_TRUE(text.contains("Arev Fonts Copyright"));
    EXPECT_TRUE(text.contains("Permission is hereby granted"));
}

} // namespace
