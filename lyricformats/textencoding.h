#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

// The encodings lyric text arrives in.
enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Tcvn3, Windows1258 };

// "utf-8", "utf-16le", "utf-16be", "tcvn3", "windows-1258".
QString EncodingName(TextEncoding encoding);
// Reads those names, case-insensitively ("cp1258" and "utf8" too).
std::optional<TextEncoding> EncodingFromName(QStringView name);
QStringList EncodingNames();

// The text of `bytes` read in `encoding`. A byte-order mark of that encoding
// is dropped; bytes that are not valid there become U+FFFD. Windows-1258's
// separate tone marks are composed with their letters (NFC).
QString DecodeText(QByteArrayView bytes, TextEncoding encoding);
