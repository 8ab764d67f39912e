#include "media/mediasource.h"

#include <QFileInfo>
#include <QRegularExpression>

QUrl openableMediaUrl(const QString& text) {
    // Two letters at least: "C:/..." is a drive, not a scheme.
    static const QRegularExpression schemed(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const QString scheme = schemed.match(text).captured(1).toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        const QUrl url(text);
        return url.isValid() && !url.host().isEmpty() ? url : QUrl();
    }
    QString path = text;
    // Text with another scheme is refused below unless it names an existing
    // file ("a:b.mp3").
    if (scheme == QLatin1String("file"))
        path = QUrl(text).toLocalFile();
    const QFileInfo info(path);
    // A file that reads as empty may be a kernel file that blocks readers;
    // an empty medium plays nothing anyway.
    if (path.isEmpty() || !info.isFile() || info.size() == 0)
        return QUrl();
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? QUrl() : QUrl::fromLocalFile(target);
}
