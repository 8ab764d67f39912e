#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The whole content of a file; nothing when it cannot be read.
std::optional<QByteArray> ReadWholeFile(const QString& path);

// Replaces the file's content with `bytes`. The bytes are written beside the
// file and renamed into place, so a failed write leaves the old file whole.
// False when the file could not be written.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);
