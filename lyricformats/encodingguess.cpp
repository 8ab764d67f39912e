/*
 * Guesses a lyric text's encoding from its bytes and decodes it. A byte-order mark, all-ASCII
 * input or valid UTF-8 settles the answer directly. Otherwise the bytes are decoded both as TCVN3
 * and as Windows-1258, and judge scores each reading against a table of precomposed Vietnamese
 * letters built once on first use. The higher score wins, and the confidence combines how clean
 * the winning reading is with how far it leads.
 */
#include "lyricformats/encodingguess.h"

#include "lyricformats/windows1258.h"
#include "songdata/tcvn3.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Every precomposed Vietnamese letter, with whether it carries a tone mark:
// a vowel, the shapes it takes (circumflex, breve, horn) and a tone.
QHash<char16_t, bool> makeVietnameseLetters() {
    struct Vowel {
        char16_t base;
        std::initializer_list<char16_t> shapes;
    };
    // Each vowel lists the shapes it can take, with 0 meaning the bare vowel.
    const Vowel vowels[] = {
        {u'a', {0, 0x0302, 0x0306}}, {u'e', {0, 0x0302}}, {u'i', {0}},
        {u'o', {0, 0x0302, 0x031B}}, {u'u', {0, 0x031B}}, {u'y', {0}},
    };
    const char16_t tones[] = {0, 0x0300, 0x0301, 0x0303, 0x0309, 0x0323};
    QHash<char16_t, bool> letters;
    for (const Vowel& vowel : vowels) {
        for (const char16_t shape : vowel.shapes) {
            for (const char16_t tone : tones) {
                QString letter(QChar(vowel.base));
                if (shape)
                    letter += QChar(shape);
                if (tone)
                    letter += QChar(tone);
                // Lower and upper case are composed separately; only combinations that compose to
                // a single non-ASCII code unit go in, so a bare a or i is skipped.
                for (const QString& cased : {letter, letter.toUpper()}) {
                    const QString composed = cased.normalized(QString::NormalizationForm_C);
                    if (composed.size() == 1 && composed.at(0).unicode() >= 0x80)
                        letters.insert(composed.at(0).unicode(), tone != 0);
                }
            }
        }
    }
    letters.insert(u'\u0110', false); // Đ
    letters.insert(u'\u0111', false); // đ
    return letters;
}

const QHash<char16_t, bool>& vietnameseLetters() {
    // Built once, on the first call, and shared after that.
    static const QHash<char16_t, bool> letters = makeVietnameseLetters();
    return letters;
}

// Punctuation and signs both 8-bit readings share: they tell nothing.
bool isNeutral(char16_t c) {
    return c == 0x00A0 || (c >= 0x2000 && c <= 0x206F) || c == 0x20AB || c == 0x20AC || c == 0xFEFF;
}

bool isAsciiWordCharacter(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

struct Plausibility {
    qsizetype vietnamese = 0; // Vietnamese letters
    qsizetype odd = 0;        // other non-ASCII characters, extra tone marks in a word

    // Each odd character costs twice what a Vietnamese letter earns: 10 letters and 3 odd ones
    // score 4.
    qsizetype score() const { return vietnamese - 2 * odd; }
    double quality() const {
        const qsizetype judged = vietnamese + odd;
        // Text with nothing judged, only ASCII or neutral characters, counts as fully plausible.
        return judged == 0 ? 1.0 : double(vietnamese) / double(judged);
    }
};

Plausibility judge(const QString& text) {
    const QHash<char16_t, bool>& letters = vietnameseLetters();
    Plausibility p;
    int tonesInWord = 0;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        // ASCII letters and digits continue a word; any other ASCII character ends it and resets
        // the tone count.
        if (c < 0x80) {
            if (!isAsciiWordCharacter(c))
                tonesInWord = 0;
            continue;
        }
        const auto letter = letters.constFind(c);
        if (letter != letters.constEnd()) {
            ++p.vietnamese;
            if (letter.value() && ++tonesInWord > 1)
                ++p.odd; // a Vietnamese word carries one tone mark
            continue;
        }
        // A non-Vietnamese, non-ASCII character ends the word, whether it is neutral or not.
        tonesInWord = 0;
        if (!isNeutral(c))
            ++p.odd;
    }
    return p;
}

bool startsWith(QByteArrayView bytes, const char* mark) {
    return bytes.startsWith(QByteArrayView(mark));
}

} // namespace

EncodingGuess GuessEncoding(QByteArrayView bytes) {
    if (startsWith(bytes, "\xEF\xBB\xBF"))
        return {TextEncoding::Utf8, 1.0};
    if (startsWith(bytes, "\xFF\xFE"))
        return {TextEncoding::Utf16LE, 1.0};
    if (startsWith(bytes, "\xFE\xFF"))
        return {TextEncoding::Utf16BE, 1.0};

    const qsizetype high =
        std::count_if(bytes.begin(), bytes.end(), [](char b) { return uchar(b) >= 0x80; });
    if (high == 0)
        return {TextEncoding::Utf8, 1.0};

    // Valid UTF-8 reads back as itself; anything else gets replacement marks.
    if (QString::fromUtf8(bytes).toUtf8() == bytes) {
        // Each multi-byte character starts with one lead byte.
        const qsizetype characters =
            std::count_if(bytes.begin(), bytes.end(), [](char b) { return uchar(b) >= 0xC0; });
        // Confidence rises with the number of lead bytes, capped at three: one gives 0.9, two give
        // 0.99, and three or more give 0.999.
        return {TextEncoding::Utf8,
                1.0 - std::pow(0.1, double(std::min<qsizetype>(characters, 3)))};
    }

    const Plausibility tcvn3 = judge(Tcvn3::toUnicode(bytes.toByteArray()));
    const Plausibility windows = judge(Windows1258::toUnicode(bytes));
    // A tie goes to TCVN3.
    const bool isWindows = windows.score() > tcvn3.score();
    const Plausibility& winner = isWindows ? windows : tcvn3;
    const Plausibility& loser = isWindows ? tcvn3 : windows;
    const double judged = double(std::max<qsizetype>(1, winner.vietnamese + winner.odd));
    // The lead is the score gap divided by the winner's judged characters, at most 1. For example,
    // a winner with 8 letters and 2 odd characters scores 4; against a loser scoring 0 the lead is
    // 4/10 = 0.4 and the confidence is 0.8 × 0.7 = 0.56.
    const double lead = std::min(1.0, double(winner.score() - loser.score()) / judged);
    return {isWindows ? TextEncoding::Windows1258 : TextEncoding::Tcvn3,
            winner.quality() * (0.5 + 0.5 * lead)};
}

QString DecodeLyricText(QByteArrayView bytes, std::optional<TextEncoding> chosen,
                        EncodingGuess* used) {
    // A chosen encoding is taken as certain and skips guessing entirely.
    const EncodingGuess guess = chosen ? EncodingGuess{*chosen, 1.0} : GuessEncoding(bytes);
    if (used)
        *used = guess;
    return DecodeText(bytes, guess.encoding);
}
