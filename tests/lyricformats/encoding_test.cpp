/*
 * Checks the lyric text encodings. GuessEncoding names an encoding with a confidence,
 * DecodeLyricText decodes by that guess unless an encoding is chosen, and DecodeText decodes by a
 * given one. The same two Vietnamese sentences are fed in UTF-8, UTF-16, TCVN3 and Windows-1258
 * and must read back identical. Further tests cover encoding names, ToTcvn3's refusal of
 * characters TCVN3 cannot hold, ComposedText against Qt's NFC, FirstComposingCharacter, and the
 * line splitting in SplitLines and OnOneLine.
 */
#include "lyricformats/composedtext.h"
#include "lyricformats/encodingguess.h"
#include "lyricformats/tcvn3text.h"
#include "lyricformats/textencoding.h"
#include "lyricformats/textlines.h"
#include "songdata/tcvn3.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

const QString kSentence = QString::fromUtf8("Gió đưa câu hát đi về ngàn xa");
// The sentence in Windows-1258: tone marks as separate bytes after the letter.
const QByteArray kSentence1258 = "Gio\xEC \xF0\xFD"
                                 "a c\xE2u ha\xECt \xF0i v\xEA\xCC nga\xCCn xa";
const QString kOther = QString::fromUtf8("Hoà bình ở đây, người ơi");
const QByteArray kOther1258 = "Hoa\xCC bi\xCCnh \xF5\xD2 \xF0\xE2y, ng\xFD\xF5\xCCi \xF5i";

// WriteBom puts the byte order mark first, so the guess for these inputs rests on the mark and is
// expected with confidence 1.0.
QByteArray utf16(const QString& text, QStringConverter::Encoding encoding) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

TEST(EncodingGuess, NamesTheEncodingAndHowSureItIs) {
    struct Case {
        const char* what;
        QByteArray bytes;
        TextEncoding encoding;
        double atLeast;
        double atMost;
    };
    // Each case bounds the confidence. Inputs with a mark or only ASCII must be certain, and a
    // single accented letter in UTF-8 lands between 0.85 and 0.95. Curly quotes alone sit near
    // 0.5, with TCVN3 chosen.
    const Case cases[] = {
        {"empty", "", TextEncoding::Utf8, 1.0, 1.0},
        {"ASCII", "Hello [00:01.00] world\r\n", TextEncoding::Utf8, 1.0, 1.0},
        {"UTF-8 mark", "\xEF\xBB\xBFHello", TextEncoding::Utf8, 1.0, 1.0},
        {"UTF-8 mark, 8-bit after it", "\xEF\xBB\xBF\xAE\xD1p", TextEncoding::Utf8, 1.0, 1.0},
        {"UTF-16 LE mark", utf16(kSentence, QStringConverter::Utf16LE), TextEncoding::Utf16LE, 1.0,
         1.0},
        {"UTF-16 BE mark", utf16(kSentence, QStringConverter::Utf16BE), TextEncoding::Utf16BE, 1.0,
         1.0},
        {"UTF-8 sentence", kSentence.toUtf8(), TextEncoding::Utf8, 0.99, 1.0},
        {"UTF-8 single letter", QString::fromUtf8("Cafè").toUtf8(), TextEncoding::Utf8, 0.85, 0.95},
        {"TCVN3 sentence", Tcvn3::fromUnicode(kSentence), TextEncoding::Tcvn3, 0.9, 1.0},
        {"TCVN3 other", Tcvn3::fromUnicode(kOther), TextEncoding::Tcvn3, 0.9, 1.0},
        {"Windows-1258 sentence", kSentence1258, TextEncoding::Windows1258, 0.9, 1.0},
        {"Windows-1258 other", kOther1258, TextEncoding::Windows1258, 0.9, 1.0},
        // Curly quotes alone read alike in both 8-bit encodings.
        {"quotes only", "\x93Hi\x94", TextEncoding::Tcvn3, 0.4, 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EncodingGuess guess = GuessEncoding(c.bytes);
        // Compared as names so that a failure prints readable text rather than enum values.
        EXPECT_EQ(EncodingName(guess.encoding), EncodingName(c.encoding));
        EXPECT_GE(guess.confidence, c.atLeast);
        EXPECT_LE(guess.confidence, c.atMost);
    }
}

TEST(EncodingGuess, WholeLyricsInEachEncodingReadBackAsWritten) {
    // The lines are joined with a bare line feed, which the decoder must hand back unchanged.
    const QString lyric = kSentence + u'\n' + kOther;
    const QByteArray inputs[] = {lyric.toUtf8(), Tcvn3::fromUnicode(lyric),
                                 kSentence1258 + '\n' + kOther1258,
                                 utf16(lyric, QStringConverter::Utf16LE)};
    for (const QByteArray& bytes : inputs) {
        EncodingGuess used;
        EXPECT_EQ(DecodeLyricText(bytes, std::nullopt, &used), lyric)
            << EncodingName(used.encoding).toStdString();
    }
    // A chosen encoding is taken as it is, even against the guess.
    EncodingGuess used;
    // Chosen against the guess, the encoding is reported back as used, with confidence 1.0.
    EXPECT_EQ(DecodeLyricText("\xAE", TextEncoding::Windows1258, &used), QString(u'\u00AE'));
    EXPECT_EQ(used.encoding, TextEncoding::Windows1258);
    EXPECT_EQ(used.confidence, 1.0);
}

TEST(TextEncoding, DecodesEachEncoding) {
    struct Case {
        QByteArray bytes;
        TextEncoding encoding;
        QString text;
    };
    // Literals are split where a hex escape is followed by a letter that C++ would otherwise read
    // as part of the escape, and the QByteArray(data, size) forms keep their NUL bytes. The UTF-16
    // cases show the mark dropped and text read without one, and a bad UTF-8 byte becomes U+FFFD.
    const Case cases[] = {
        {"\xEF\xBB\xBF"
         "abc",
         TextEncoding::Utf8, "abc"},
        {"a\xFF"
         "b",
         TextEncoding::Utf8, QString::fromUtf8("a\uFFFDb")},
        {QByteArray("\xFF\xFE"
                    "a\0",
                    4),
         TextEncoding::Utf16LE, "a"},
        {QByteArray("\xFE\xFF\0a", 4), TextEncoding::Utf16BE, "a"},
        {QByteArray("a\0b\0", 4), TextEncoding::Utf16LE, "ab"},
        {"Vi\xD6t \xAE\xD1p", TextEncoding::Tcvn3, QString::fromUtf8("Việt đẹp")},
        {kSentence1258, TextEncoding::Windows1258, kSentence},
        // Every byte of 0x80..0x9F as the code page has it; the holes as C1.
        {"\x80\x8A\x8E\x9A\x9E\xFE", TextEncoding::Windows1258,
         QString::fromUtf8("\u20AC\u008A\u008E\u009A\u009E\u20AB")},
        // A tone mark with no letter before it stays on its own.
        {"\xEC", TextEncoding::Windows1258, QString(u'\u0301')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeText(c.bytes, c.encoding), c.text)
            << EncodingName(c.encoding).toStdString() << " " << c.bytes.toHex().toStdString();
    }
    // Decoding must return composed text: normalising it to NFC changes nothing.
    const QString composed = DecodeText(kOther1258, TextEncoding::Windows1258);
    EXPECT_EQ(composed, composed.normalized(QString::NormalizationForm_C));
}

TEST(TextEncoding, NamesReadBack) {
    for (const QString& name : EncodingNames()) {
        // Names are read back after upper-casing, so lookup ignores case.
        const std::optional<TextEncoding> encoding = EncodingFromName(name.toUpper());
        ASSERT_TRUE(encoding) << name.toStdString();
        EXPECT_EQ(EncodingName(*encoding), name);
    }
    // Aliases such as cp1258 and UTF8 map to known encodings; an unknown or empty name gives no
    // value.
    EXPECT_EQ(EncodingFromName(u"cp1258"), TextEncoding::Windows1258);
    EXPECT_EQ(EncodingFromName(u"UTF8"), TextEncoding::Utf8);
    EXPECT_FALSE(EncodingFromName(u"latin-1"));
    EXPECT_FALSE(EncodingFromName(u""));
}

TEST(Tcvn3Text, RefusesNamingTheFirstCharacterItCannotHold) {
    struct Case {
        QString text;
        QString refused; // empty: taken
    };
    // A refusal is written as the U+ code and the character in quotes, plus a reason for capital
    // toned letters. Input is composed before checking, so n with an acute is refused as one
    // composed character, and of two refusals the earlier in the text is named.
    const Case cases[] = {
        {QString::fromUtf8("Chiều về “quê”"), {}},
        {QString::fromUtf8("a 中 😀"), QString::fromUtf8("U+4E2D \"中\"")},
        {QString::fromUtf8("😀"), QString::fromUtf8("U+1F600 \"😀\"")},
        {QString::fromUtf8("Ở đây"),
         QString::fromUtf8("U+1EDE \"Ở\" (TCVN3 has no capital letters with tone marks)")},
        {QString::fromUtf8("Ñ"), QString::fromUtf8("U+00D1 \"Ñ\"")},
        // Decomposed letters are composed; a mark left over is refused, but
        // an earlier refusal is named first.
        {QString::fromUtf8("Vie\u0323\u0302t"), {}},
        {QString::fromUtf8("n\u0301"), QString::fromUtf8("U+0144 \"ń\"")},
        {QString::fromUtf8("a\u0301\u0301"), QString::fromUtf8("U+0301 \"\u0301\"")},
        {QString::fromUtf8("中 a\u0301\u0301"), QString::fromUtf8("U+4E2D \"中\"")},
    };
    for (const Case& c : cases) {
        QString refused;
        const std::optional<QByteArray> bytes = ToTcvn3(c.text, &refused);
        EXPECT_EQ(bytes.has_value(), c.refused.isEmpty()) << c.text.toStdString();
        EXPECT_EQ(refused, c.refused);
        if (bytes) {
            // Text that was taken must decode back to its own NFC form.
            EXPECT_EQ(Tcvn3::toUnicode(*bytes), c.text.normalized(QString::NormalizationForm_C));
        }
    }
}

QString repeated(const char* utf8, int times) {
    return QString::fromUtf8(utf8).repeated(times);
}

// Composed piece by piece, and long runs of marks ordered first, the text
// comes out as Qt composes it whole.
TEST(ComposedText, ComposesAsTheWholeTextWouldBe) {
    // The cases stress composing in pieces: long texts, runs of hundreds of marks, letters and
    // starters that decompose into marks, Hangul jamo, and marks outside the Basic Multilingual
    // Plane.
    const QString cases[] = {
        QString(),
        QString::fromUtf8("Chiều về trên bến sông quê"),
        "a\u0300 " + repeated("Chie\u0302\u0300u ve\u0302\u0300 ", 40),
        repeated("a\u0323\u0302", 300),                   // marks out of order, no blank
        "a" + repeated("\u0300\u0323", 500),              // one long run of mixed marks
        repeated("\u00e0\u0323", 400),                    // letters decomposing into marks
        repeated("\u1100\u1161\u11a8", 200),              // Hangul jamo composing
        repeated("\u0f73\u0f71", 300),                    // a starter decomposing into marks
        repeated("\u0b47\u0b3e", 200),                    // a vowel sign composing backwards
        repeated("x\U0001D165\U0001D16D\U0001D165", 200), // marks beyond 16 bits
        repeated("中文歌词", 100),
    };
    for (const QString& text : cases) {
        EXPECT_EQ(ComposedText(text), text.normalized(QString::NormalizationForm_C))
            << text.left(20).toStdString();
    }
}

TEST(ComposedText, FindsTheFirstCharacterThatComposesBackwards) {
    struct Case {
        QString text;
        qsizetype index;
    };
    // Indexes count UTF-16 units and -1 means none: the emoji takes two units, so the jamo after
    // it is at 2.
    const Case cases[] = {
        {QString::fromUtf8("Chiều về"), -1},
        {QString::fromUtf8("ab\u0301"), 2},
        {QString::fromUtf8("\U0001F600\u1161"), 2},
        {QString::fromUtf8("\u0b47\u0b3e"), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstComposingCharacter(c.text), c.index) << c.text.toStdString();
}

TEST(TextLines, SplitsOnEveryLineEnd) {
    struct Case {
        QString text;
        QStringList lines;
    };
    // CR, LF and CR LF each end one line, and a trailing end adds no empty line, so CR, CR LF, LF
    // gives three empty lines.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\nb\r\n", {"a", "", "b"}},
        {"\r\r\n\n", {"", "", ""}},
    };
    for (const Case& c : cases) {
        QStringList lines;
        for (const QStringView line : SplitLines(c.text))
            lines.append(line.toString());
        EXPECT_EQ(lines, c.lines) << c.text.toStdString();
    }
    // Each line-end character becomes one space, so CR LF turns into two.
    EXPECT_EQ(OnOneLine("a\r\nb\nc"), "a  b c");
}

} // namespace
