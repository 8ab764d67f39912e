#include "lyricformats/tcvn3text.h"

#include "lyricformats/composedtext.h"
#include "songdata/tcvn3.h"

namespace {

QString describe(char32_t code) {
    QString text = QStringLiteral("U+%1 \"%2\"")
                       .arg(QString::number(quint32(code), 16).toUpper().rightJustified(4, u'0'),
                            QString::fromUcs4(&code, 1));
    const QString lower = QString::fromUcs4(&code, 1).toLower();
    if (QChar::isUpper(code) && Tcvn3::canEncode(lower))
        text += QStringLiteral(" (TCVN3 has no capital letters with tone marks)");
    return text;
}

} // namespace

std::optional<QByteArray> ToTcvn3(const QString& text, QString* refused) {
    const QString composed = ComposedText(text);
    // The codec composes its whole input again, which for a long text
    // holding a mark would take long; TCVN3 has no such mark, so only the
    // text before it is encoded, to find an earlier refusal.
    const qsizetype mark = FirstComposingCharacter(composed);
    QList<char32_t> bad;
    QByteArray bytes = Tcvn3::fromUnicode(mark < 0 ? composed : composed.first(mark), &bad);
    if (mark < 0 && bad.isEmpty())
        return bytes;
    if (refused)
        *refused = describe(bad.isEmpty() ? composed.mid(mark, 2).toUcs4().first() : bad.first());
    return std::nullopt;
}
