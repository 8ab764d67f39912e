#pragma once

#include <QByteArray>
#include <QString>

// The drop file's two lines: the escaped song record and the music path.
struct DropFile {
    QByteArray record;
    QByteArray music;
    // Both lines are there, each ended by its line end.
    bool complete = false;
};

// Splits the bytes of a drop file; lines end with CR LF (LF alone also
// does). Nothing after line 2 is read.
DropFile ParseDropFile(const QByteArray& content);

// The bytes of a drop file: each line ended by CR LF.
QByteArray FormatDropFile(const QByteArray& escapedRecord, const QByteArray& music);
