#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// Path of a file in the program folder (SONVELA_BIN_DIR) or the source tree.
inline QString shippedFile(const QString& name) {
    return QDir(qEnvironmentVariable("SONVELA_BIN_DIR")).filePath(name);
}

inline QString sourceFile(const QString& name) {
    return QDir(qEnvironmentVariable("SONVELA_SOURCE_DIR")).filePath(name);
}

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
