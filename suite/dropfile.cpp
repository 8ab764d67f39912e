/*
 * Splits a drop file into its record line and music line, and builds one back; a line may end in
 * CR LF or LF alone, and the CR is chopped off.
 */
#include "suite/dropfile.h"

DropFile ParseDropFile(const QByteArray& content) {
    DropFile drop;
    const qsizetype end1 = content.indexOf('\n');
    drop.record = end1 < 0 ? content : content.first(end1);
    if (drop.record.endsWith('\r'))
        drop.record.chop(1);
    if (end1 < 0 || end1 + 1 >= content.size())
        return drop;
    const QByteArray rest = content.sliced(end1 + 1);
    const qsizetype end2 = rest.indexOf('\n');
    // Without its line end, line 2 may still be in the writing.
    drop.complete = end2 >= 0;
    drop.music = end2 < 0 ? rest : rest.first(end2);
    if (drop.music.endsWith('\r'))
        drop.music.chop(1);
    return drop;
}

QByteArray FormatDropFile(const QByteArray& escapedRecord, const QByteArray& music) {
    return escapedRecord + "\r\n" + music + "\r\n";
}
