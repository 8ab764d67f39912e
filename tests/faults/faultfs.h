#pragma once

#include <QByteArray>
#include <QString>

// File-system faults made for real, where the machine allows it. Each one
// says why it could not be made; tests then skip with that reason.

// A folder whose entries cannot be added, removed or renamed, even by root
// (the immutable attribute); files already in it stay writable. Undone when
// this goes.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const QString& path);
    ~ImmutableFolder();
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;

    bool made() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    // Takes the attribute off early.
    void undo();

private:
    QString m_path;
    QString m_error;
    bool m_set = false;
};

// A small memory file system mounted on an empty folder, unmounted when
// this goes.
class SmallDisk {
public:
    SmallDisk(const QString& mountPoint, int kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool made() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }

private:
    QString m_path;
    QString m_error;
    bool m_mounted = false;
};

// Writes `path` until the file system holding it is full; true when the
// disk refused more.
bool FillDisk(const QString& path);

// Reproducible noise.
QByteArray RandomBytes(quint32 seed, qsizetype size);
