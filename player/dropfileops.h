#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

// The file operations of the intake. Tests replace them to make a drop file
// unreadable or undeletable, or an archive copy fail.
struct DropFileOps {
    // The whole file; nullopt when it cannot be read.
    std::function<std::optional<QByteArray>(const QString& path)> read;
    // Writes `content` to `path`, replacing a file of that name.
    std::function<bool(const QString& path, const QByteArray& content)> write;
    std::function<bool(const QString& path)> remove;
    // When the file was last written; invalid when unknown.
    std::function<QDateTime(const QString& path)> modified;

    static DropFileOps real();
};
