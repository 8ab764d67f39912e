/*
 * Turns a song title into one plain file name, then into a path kept inside the archive folder.
 * The name is cut, refused characters are replaced, its stored length with the extension is
 * trimmed to the file-system limit, and Windows device names are escaped. The path step then
 * checks that the resolved file sits directly in the folder.
 */
#include "player/archivename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString Extension = QStringLiteral(".dat");
// Most file systems take 255 bytes (or UTF-16 units on Windows) per name.
constexpr qsizetype MaxNameLength = 255;

// Refused characters are replaced one for one by "_", so replacing never changes the name's length
// in UTF-16 units.
bool refused(QChar c, FileNameRules rules) {
    if (c.unicode() < 0x20 || c.category() == QChar::Other_Control)
        return true;
    // "\" separates folders in the design's paths on every platform.
    if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
        return true;
    if (rules == FileNameRules::Windows)
        return QStringView(u":*?\"<>|").contains(c);
    return false;
}

bool isDeviceName(const QString& name) {
    static const QStringList devices = {
        QStringLiteral("CON"),  QStringLiteral("PRN"),  QStringLiteral("AUX"),
        QStringLiteral("NUL"),  QStringLiteral("COM1"), QStringLiteral("COM2"),
        QStringLiteral("COM3"), QStringLiteral("COM4"), QStringLiteral("COM5"),
        QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8"),
        QStringLiteral("COM9"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
        QStringLiteral("LPT3"), QStringLiteral("LPT4"), QStringLiteral("LPT5"),
        QStringLiteral("LPT6"), QStringLiteral("LPT7"), QStringLiteral("LPT8"),
        QStringLiteral("LPT9")};
    // Only the part before the first dot is compared, trimmed and case-insensitively, so "con.txt"
    // and "Com1 .x" both count as device names.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed();
    return devices.contains(stem, Qt::CaseInsensitive);
}

// Windows counts UTF-16 units. Other systems count bytes of QFile::encodeName, where one non-ASCII
// character can take several bytes.
qsizetype storedLength(const QString& name, FileNameRules rules) {
    return rules == FileNameRules::Windows ? name.size() : QFile::encodeName(name).size();
}

} // namespace

QString ArchiveFileName(const QString& title, FileNameRules rules) {
    if (title.isEmpty())
        return {};
    // Cut first: no stored name is longer in characters than in units, so
    // the fix-up below only ever works on a name of about MaxNameLength.
    QString name = title.first(std::min(title.size(), MaxNameLength));
    // A cut that ends on a high surrogate would leave half a character, so that unit is dropped as
    // well.
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    for (QChar& c : name) {
        if (refused(c, rules))
            c = QLatin1Char('_');
    }
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    // For example, a 255-unit name on Windows plus ".dat" is 259, so four units are chopped and
    // 251 remain.
    while (storedLength(name + Extension, rules) > MaxNameLength) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    // Windows reserves device names whatever their extension.
    if (rules == FileNameRules::Windows && isDeviceName(name))
        name.prepend(QLatin1Char('_'));
    // The name is empty here only if chopping removed everything; such a title gets no file.
    if (name.isEmpty())
        return {};
    return name + Extension;
}

QString ArchiveFilePath(const QString& archiveFolder, const QString& title, FileNameRules rules) {
    const QString name = ArchiveFileName(title, rules);
    if (name.isEmpty())
        return {};
    const QDir folder(archiveFolder);
    const QString path = QDir::cleanPath(folder.absoluteFilePath(name));
    // The file's folder must equal the cleaned archive folder; any mismatch gives an empty path
    // rather than one outside it.
    if (QFileInfo(path).absolutePath() != QDir::cleanPath(folder.absolutePath()))
        return {};
    return path;
}
