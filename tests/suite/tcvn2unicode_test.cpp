#include "songdata/tcvn3.h"
#include "suite/tcvn2unicode.h"

#include <gtest/gtest.h>

namespace {

TEST(Tcvn2Unicode, EdgeCases) {
    struct Case {
        QByteArray in;
        QByteArray out;
    };
    const Case cases[] = {
        {"", ""},
        {"plain <b>&'\"</b>", "plain <b>&'\"</b>"},
        {"Vi\xd6t", "Vi&#7879;t"},
        {"H\xb5", "H\xe0"},
        {"\xfd", "\xfd"},
        {"\xa1\xa2\xa3\xa4\xa5\xa6\xa7", "&#258;\xc2\xca\xd4&#416;&#431;&#272;"},
        // ó (227) becomes 243, which is ú in TCVN3: it is not converted twice.
        {"\xe3\xf3", "\xf3\xfa"},
        // A typed placeholder stays as typed.
        {"CHR(181) CHR(255) chr(181)", "CHR(181) CHR(255) chr(181)"},
        {"\xaf\xba\xcd\xe0\xf0\xff\xa0", "\xaf\xba\xcd\xe0\xf0\xff\xa0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCVN2UNICODE(c.in), c.out) << c.in.toStdString();
}

// Every converted byte must name the letter the TCVN3 codec decodes it to.
TEST(Tcvn2Unicode, AgreesWithTheTextCodecForEveryByte) {
    // Vietnamese letters that Windows-1252 holds as single bytes.
    const QString latin1Letters = QString::fromUtf8("àáãâÂèéêÊìíòóõôÔùúý");
    int singles = 0;
    int references = 0;
    for (int b = 0; b < 256; ++b) {
        const QByteArray in(1, char(b));
        const QByteArray out = TCVN2UNICODE(in);
        const QChar letter = Tcvn3::toUnicode(in).at(0);
        if (out.startsWith("&#")) {
            ++references;
            EXPECT_EQ(out, "&#" + QByteArray::number(letter.unicode()) + ";") << b;
        } else if (latin1Letters.contains(letter)) {
            ++singles;
            EXPECT_EQ(out, QByteArray(1, char(letter.unicode()))) << b;
        } else {
            EXPECT_EQ(out, in) << b;
        }
    }
    EXPECT_EQ(singles, 19);
    EXPECT_EQ(references, 55);
}

} // namespace
