// The lyric text encoding guess: any bytes get an encoding and a
// confidence between 0 and 1, and decode in every encoding.
#include "lyricformats/encodingguess.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const EncodingGuess guess = GuessEncoding(bytes);
    if (!(guess.confidence >= 0 && guess.confidence <= 1))
        std::abort();
    // UTF-8 without a mark is guessed only for text that is valid UTF-8.
    if (guess.encoding == TextEncoding::Utf8 && !bytes.startsWith("\xEF\xBB\xBF") &&
        QString::fromUtf8(bytes).toUtf8() != bytes)
        std::abort();
    for (const TextEncoding encoding :
         {TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE, TextEncoding::Tcvn3,
          TextEncoding::Windows1258}) {
        const QString text = DecodeText(bytes, encoding);
        if (encoding == TextEncoding::Tcvn3 && text.size() != bytes.size())
            std::abort();
        if (encoding == TextEncoding::Windows1258 &&
            text != text.normalized(QString::NormalizationForm_C))
            std::abort();
    }
    return 0;
}
