#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Read limits fit for each kind of file: a song record is a few kilobytes.
constexpr qint64 kMaxSongFileBytes = 16 * 1024 * 1024;
constexpr qint64 kMaxSettingsBytes = 1024 * 1024;

// The whole content of a regular file of at most `maxBytes`; nothing when it
// is missing, not a regular file (a folder, device or pipe is never opened),
// larger, or cannot be read.
std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes = kMaxSongFileBytes);

// Why ReadWholeFile gave nothing.
enum class ReadRefusal { None, Missing, NotAFile, TooLarge, Unreadable };
ReadRefusal WholeFileRefusal(const QString& path, qint64 maxBytes);

// Replaces the file's content with `bytes`. The bytes are written beside the
// file and renamed into place, so a failed write leaves the old file whole;
// where the folder takes no new files but the file may be written, it is
// written in place. A symbolic link (even a dangling one) is never written
// through. False when the file could not be written.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);
