#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The TCVN3 bytes of `text`; nothing when it holds a character TCVN3
// cannot hold, and `refused` then describes the first such character as
// U+4E2D "中" (with a hint for a capital letter with a tone mark, which
// TCVN3 lacks).
std::optional<QByteArray> ToTcvn3(const QString& text, QString* refused = nullptr);
