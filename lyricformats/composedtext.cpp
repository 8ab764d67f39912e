#include "lyricformats/composedtext.h"

#include <QList>
#include <algorithm>

namespace {

// A piece is cut at the first safe place after this many code units.
constexpr qsizetype kPieceLength = 64;

// Starters that compose with the character before them: vowel signs of a
// few scripts (from the Unicode character database), and the Hangul vowels
// and trailing consonants.
bool composesWithPrevious(char32_t c) {
    static constexpr char32_t kSigns[] = {
        0x09BE,  0x09D7,  0x0B3E,  0x0B56,  0x0B57,  0x0BBE,  0x0BD7,  0x0CC2,  0x0CD5,
        0x0CD6,  0x0D3E,  0x0D57,  0x0DCF,  0x0DDF,  0x0FB5,  0x0FB7,  0x102E,  0x1B35,
        0x11127, 0x1133E, 0x11357, 0x114B0, 0x114BA, 0x114BD, 0x115AF, 0x11930,
    };
    return (c >= 0x1161 && c <= 0x1175) || (c >= 0x11A8 && c <= 0x11C2) ||
           std::binary_search(std::begin(kSigns), std::end(kSigns), c);
}

char32_t firstOfDecomposition(char32_t c) {
    while (QChar::decompositionTag(c) == QChar::Canonical) {
        const QString parts = QChar::decomposition(c);
        const QChar head = parts.at(0);
        c = head.isHighSurrogate() && parts.size() > 1 ? QChar::surrogateToUcs4(head, parts.at(1))
                                                       : head.unicode();
    }
    return c;
}

// Composing never reaches across the start of `c`: it is a starter that
// nothing before it composes with or moves past, once decomposed too.
bool startsPiece(char32_t c) {
    if (c < 0x80)
        return true;
    const char32_t first = firstOfDecomposition(c);
    return QChar::combiningClass(c) == 0 && QChar::combiningClass(first) == 0 &&
           !composesWithPrevious(first);
}

// The code point at `i`, stepping `i` over a surrogate pair.
char32_t codePointAt(const QString& text, qsizetype& i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(++i));
    return c.unicode();
}

void appendDecomposed(char32_t c, QList<char32_t>& out) {
    if (QChar::decompositionTag(c) != QChar::Canonical) {
        out.append(c);
        return;
    }
    for (const char32_t part : QChar::decomposition(c).toUcs4())
        appendDecomposed(part, out);
}

// A long piece is one long run of marks and the like (hostile text): it is
// decomposed and its marks put in canonical order (a stable sort by
// combining class), so that Qt's own pass finds nothing to reorder.
QString composedPiece(const QString& piece) {
    if (piece.size() <= 4 * kPieceLength)
        return piece.normalized(QString::NormalizationForm_C);
    QList<char32_t> codes;
    codes.reserve(piece.size());
    for (qsizetype i = 0; i < piece.size(); ++i)
        appendDecomposed(codePointAt(piece, i), codes);
    auto byClass = [](char32_t a, char32_t b) {
        return QChar::combiningClass(a) < QChar::combiningClass(b);
    };
    auto isStarter = [](char32_t c) { return QChar::combiningClass(c) == 0; };
    for (auto start = codes.begin(); start != codes.end();) {
        if (isStarter(*start)) {
            ++start;
            continue;
        }
        const auto end = std::find_if(start, codes.end(), isStarter);
        std::stable_sort(start, end, byClass);
        start = end;
    }
    return QString::fromUcs4(codes.constData(), codes.size())
        .normalized(QString::NormalizationForm_C);
}

} // namespace

QString ComposedText(const QString& text) {
    QString composed;
    composed.reserve(text.size());
    qsizetype pieceStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype at = i;
        const char32_t c = codePointAt(text, i);
        if (at - pieceStart >= kPieceLength && startsPiece(c)) {
            composed += composedPiece(text.sliced(pieceStart, at - pieceStart));
            pieceStart = at;
        }
    }
    composed += composedPiece(text.sliced(pieceStart));
    return composed;
}

qsizetype FirstComposingCharacter(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype at = i;
        const char32_t c = codePointAt(text, i);
        if (QChar::combiningClass(c) != 0 || composesWithPrevious(c))
            return at;
    }
    return -1;
}
