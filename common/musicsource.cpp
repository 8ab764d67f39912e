/*
 * Decides whether a music value may be played. An empty value passes. A value without a scheme, or
 * with file:, is checked as a local path; http and https are checked as web addresses; every other
 * scheme is refused. Each refusal carries a readable reason, and each allowed verdict carries an
 * empty one.
 */
#include "common/musicsource.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QUrl>

namespace {

MusicSourceVerdict refused(const QString& reason) {
    return {false, reason};
}

// A scheme is letters, digits, '+', '-' or '.', starting with a letter, and
// followed by ':'. A Windows drive ("C:") is a path, not a scheme.
QString schemeOf(const QString& value) {
    const qsizetype colon = value.indexOf(QLatin1Char(':'));
    // No colon (-1), or a colon at index 0 or 1, means no scheme, so a drive prefix such as
    // C:\music.mp3 stays a path.
    if (colon < 2)
        return QString();
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = value.at(i);
        const bool ok = (c.isLetter() && c.unicode() < 128) ||
                        (i > 0 && (c.isDigit() || c == u'+' || c == u'-' || c == u'.'));
        if (!ok)
            return QString();
    }
    // Lowercased so that HTTP: and Http: compare equal to http.
    return value.first(colon).toLower();
}

MusicSourceVerdict checkLocalFile(const QString& path, const QString& baseFolder) {
    // Relative paths resolve against baseFolder when one is given; an absolute path stays as it
    // is.
    const QFileInfo info =
        baseFolder.isEmpty() ? QFileInfo(path) : QFileInfo(QDir(baseFolder), path);
    // A missing file is no danger: the engine reads it as stopped music.
    // QFileInfo follows links: what counts is what the engine would read.
    if (info.exists() && !info.isFile())
        return refused(QStringLiteral("the music %1 is not a plain file (a folder, device or pipe)")
                           .arg(path));
    return {true, QString()};
}

bool isThisMachine(const QString& host) {
    QString name = host.toLower();
    // "localhost." is the same host as "localhost".
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    // Names under .localhost count as well, e.g. a.localhost.
    if (name == QLatin1String("localhost") || name.endsWith(QLatin1String(".localhost")))
        return true;
    QHostAddress address;
    // Other host names are never resolved; only literal addresses are compared.
    if (!address.setAddress(name))
        return false;
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        bool mapped = false;
        const quint32 v4 = address.toIPv4Address(&mapped);
        if (mapped)
            address = QHostAddress(v4);
    }
    return address.isLoopback() || address.isEqual(QHostAddress::AnyIPv4) ||
           address.isEqual(QHostAddress::AnyIPv6);
}

MusicSourceVerdict checkWebUrl(const QString& value) {
    // Strict mode refuses malformed addresses instead of repairing them; a hostless form such as
    // http:foo is refused too.
    const QUrl url(value, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return refused(
            QStringLiteral("the music address %1 is not a valid web address").arg(value));
    if (isThisMachine(url.host()))
        return refused(
            QStringLiteral("the music address %1 points at this computer, which songs from the "
                           "web may not reach")
                .arg(value));
    return {true, QString()};
}

} // namespace

MusicSourceVerdict CheckMusicSource(const QString& value, const QString& baseFolder) {
    if (value.isEmpty())
        return {true, QString()};
    const QString scheme = schemeOf(value);
    if (scheme.isEmpty())
        return checkLocalFile(value, baseFolder);
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return checkWebUrl(value);
    if (scheme == QLatin1String("file")) {
        const QUrl url(value);
        if (!url.isValid() || !url.isLocalFile() || !url.host().isEmpty())
            return refused(
                QStringLiteral("the music %1 is not a file on this computer").arg(value));
        return checkLocalFile(url.toLocalFile(), baseFolder);
    }
    return refused(QStringLiteral("the music %1 is neither a file nor a web address "
                                  "(http or https)")
                       .arg(value));
}
