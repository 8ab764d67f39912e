#pragma once

#include <QString>

enum class FileNameRules {
    Posix,   // separators and control characters only
    Windows, // also : * ? " < > | and device names such as CON
#ifdef Q_OS_WIN
    Native = Windows
#else
    Native = Posix
#endif
};

// The file name, without folder, under which a song with this (decoded)
// title is kept in the archive: title + ".dat". A title that is no plain
// file name is made into one: path separators, control characters and
// characters the file system refuses become "_", a leading dot becomes "_"
// (no hidden or parent-folder names), a name too long is shortened. Empty
// for an empty title: such a song is not archived.
QString ArchiveFileName(const QString& title, FileNameRules rules = FileNameRules::Native);

// The archive file's full path inside `archiveFolder`, or empty when the
// title gives no name. The result never lies outside the folder.
QString ArchiveFilePath(const QString& archiveFolder, const QString& title,
                        FileNameRules rules = FileNameRules::Native);
