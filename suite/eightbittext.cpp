/*
 * Turns a character that a page reference names into drop-file bytes, with one rule for each line,
 * and names a character for messages.
 */
#include "suite/eightbittext.h"

#include "songdata/tcvn3.h"
#include "suite/windows1252.h"

bool AppendRecordCharacter(char32_t code, QByteArray& out) {
    if (code <= 0xFF) {
        out.append(char(code));
        return true;
    }
    if (const std::optional<unsigned char> byte = Windows1252HighByte(code)) {
        out.append(char(*byte));
        return true;
    }
    // Past the byte range and Windows-1252, only a letter that TCVN3 writes as exactly one byte is
    // held.
    const QString text = QString::fromUcs4(&code, 1);
    if (!QChar::isLetter(code) || !Tcvn3::canEncode(text))
        return false;
    const QByteArray bytes = Tcvn3::fromUnicode(text);
    if (bytes.size() != 1)
        return false;
    out.append(bytes);
    return true;
}

bool AppendMusicCharacter(char32_t code, QByteArray& out) {
    const QString text = QString::fromUcs4(&code, 1);
    const QByteArray bytes = text.toLocal8Bit();
    // A character the local 8-bit encoding cannot carry does not read back as itself, so this
    // round trip finds it before anything is appended.
    if (QString::fromLocal8Bit(bytes) != text)
        return false;
    out.append(bytes);
    return true;
}

QString DescribeCharacter(char32_t code) {
    return QStringLiteral("U+%1 \"%2\"")
        .arg(QString::number(quint32(code), 16).toUpper().rightJustified(4, u'0'),
             QString::fromUcs4(&code, 1));
}
