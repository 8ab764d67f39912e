/*
 * Reads a song page either from a named file, after checking what lies at the path, or from a
 * stream such as standard input, and caps both at `maxBytes`. Each refusal becomes one sentence
 * that names the page, and the size limit is given in MiB.
 */
#include "webcontrol/pageinput.h"

#include "common/wholefile.h"

namespace {

// The limit is written with three significant digits, so the default 16 MiB reads "16" and a limit
// of 1.5 * 1024 * 1024 bytes reads "1.5".
QString tooLarge(const QString& page, qint64 maxBytes) {
    return QStringLiteral("%1 is larger than %2 MiB, too large for a song page")
        .arg(page)
        .arg(double(maxBytes) / (1024 * 1024), 0, 'g', 3);
}

} // namespace

PageInput ReadPageFile(const QString& path, qint64 maxBytes) {
    // Checking first lets a folder, device or pipe be refused before anything opens it.
    ReadRefusal refusal = WholeFileRefusal(path, maxBytes);
    if (refusal == ReadRefusal::None) {
        if (std::optional<QByteArray> bytes = ReadWholeFile(path, maxBytes))
            return {std::move(bytes), QString()};
        // The read failed even though the check passed, so the path is checked again to name a
        // reason.
        refusal = WholeFileRefusal(path, maxBytes); // it may have changed meanwhile
    }
    const QString page = QStringLiteral("the page %1").arg(path);
    switch (refusal) {
    case ReadRefusal::Missing:
        return {std::nullopt, page + QStringLiteral(" does not exist")};
    case ReadRefusal::NotAFile:
        return {std::nullopt, page + QStringLiteral(" is not a file (it is a folder, device or "
                                                    "pipe)")};
    case ReadRefusal::TooLarge:
        return {std::nullopt, tooLarge(page, maxBytes)};
    // This also covers a second check that finds nothing wrong, which gives the plain "cannot be
    // read".
    default:
        return {std::nullopt, page + QStringLiteral(" cannot be read")};
    }
}

PageInput ReadPageStream(QIODevice& device, qint64 maxBytes) {
    QByteArray bytes;
    // Asking for one byte more than the limit proves a page too large without reading the rest.
    // With `maxBytes` 10, up to 11 bytes are requested; once 11 arrive, the loop stops and the
    // page is refused.
    while (bytes.size() <= maxBytes) {
        const QByteArray chunk = device.read(maxBytes + 1 - bytes.size());
        // An empty read ends the loop at the end of the stream and also on a read error, so the
        // bytes gathered so far are returned either way.
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (bytes.size() > maxBytes)
        return {std::nullopt, tooLarge(QStringLiteral("the page on standard input"), maxBytes)};
    return {std::move(bytes), QString()};
}
