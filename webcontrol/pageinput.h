#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

// The most a page may hold; the snippet is a few kilobytes.
constexpr qint64 kMaxPageBytes = 16 * 1024 * 1024;

struct PageInput {
    std::optional<QByteArray> bytes;
    QString error; // set when `bytes` is empty
};

// The page in the file `path`. Only a regular file of at most `maxBytes` is
// read; a folder, device or pipe is refused without being opened.
PageInput ReadPageFile(const QString& path, qint64 maxBytes = kMaxPageBytes);

// The page coming through `device` (standard input), up to its end; refused
// when it holds more than `maxBytes`.
PageInput ReadPageStream(QIODevice& device, qint64 maxBytes = kMaxPageBytes);
