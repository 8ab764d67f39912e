/*
 * Recognises MIDI from a file's first twelve bytes; an unreadable or short file is not MIDI.
 */
#include "media/midicontent.h"

#include <QFile>

bool isMidiContent(const QByteArray& head) {
    if (head.startsWith("MThd"))
        return true;
    return head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "RMID";
}

bool isMidiFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return isMidiContent(file.read(12));
}
