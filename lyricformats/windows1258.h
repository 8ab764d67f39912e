#pragma once

#include <QByteArrayView>
#include <QString>

// The Windows-1258 (Vietnamese) code page. Its tone marks are separate
// combining characters that follow their letter; the decoded text is
// composed (NFC), so "a" and the acute byte read as one "á".
namespace Windows1258 {

QString toUnicode(QByteArrayView bytes);

} // namespace Windows1258
