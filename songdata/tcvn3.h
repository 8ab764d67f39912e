#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The TCVN3 (ABC) 8-bit Vietnamese encoding. Decoding is lossless: every
// byte value maps to its own character, and encoding that text gives the
// bytes back.
namespace Tcvn3 {

QString toUnicode(const QByteArray& bytes);

// Encodes `text` (normalised to composed form first). A character TCVN3
// cannot hold becomes "?" in the result and is listed in `unencodable`,
// once per occurrence, in order.
QByteArray fromUnicode(const QString& text, QList<char32_t>* unencodable = nullptr);

// True when every character of `text` has a TCVN3 byte.
bool canEncode(const QString& text);

} // namespace Tcvn3
