/*
 * Renders SVG resources to pixmaps at the screen's device pixel ratio and caches them by resource
 * path, so each valid drawing is rendered once per run.
 */
#include "player/skinpictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace SkinPictures {

namespace {

// A drawing's viewBox is its size in pixels.
QPixmap render(const QString& resource) {
    static QHash<QString, QPixmap> cache;
    if (const auto found = cache.constFind(resource); found != cache.constEnd())
        return *found;
    QSvgRenderer svg(resource);
    // An invalid drawing is not cached: each request for it tries again and gets a null pixmap.
    if (!svg.isValid())
        return {};
    const QSize size = svg.viewBox().size();
    // A 32x32 viewBox at ratio 2 becomes a 64x64 image, which the pixmap's ratio makes lay out as
    // 32x32. Without an application object the ratio is 1.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    cache.insert(resource, pixmap);
    return pixmap;
}

} // namespace

QPixmap skin(const QString& name) {
    return render(QStringLiteral(":/skin/") + name + QStringLiteral(".svg"));
}

QPixmap about() {
    return render(QStringLiteral(":/about/about.svg"));
}

} // namespace SkinPictures
