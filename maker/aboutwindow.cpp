/*
 * Builds the About window. It is a fixed-size tool window filled by one label, and the label's
 * pixmap is the SVG resource, drawn once at construction.
 */
#include "maker/aboutwindow.h"

#include "common/twips.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

const QString AboutWindow::kPictureResource = QStringLiteral(":/maker/about.svg");

namespace {

// The picture drawn at the window's size, sharp on high-density screens.
QPixmap AboutPicture(const QSize& size, qreal ratio) {
    // The pixmap holds size × ratio device pixels but lays out at `size`, so at ratio 2 a 200×288
    // window gets a 400×576 image.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // Black shows wherever the SVG leaves the area transparent.
    pixmap.fill(Qt::black);
    QSvgRenderer renderer(AboutWindow::kPictureResource);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("About"));
    const QSize size = Twips::size(3000, 4320);
    setFixedSize(size);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(rect());
    // Drawn at the pixel ratio of the screen the window is on at construction.
    picture->setPixmap(AboutPicture(size, devicePixelRatioF()));
}
