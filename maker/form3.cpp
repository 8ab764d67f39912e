/*
 * Builds the About window at a fixed size given in twips and fills it with one label showing the
 * SVG resource rendered into a pixmap.
 */
#include "maker/form3.h"

#include "common/twips.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

const QString Form3::kPictureResource = QStringLiteral(":/maker/about.svg");

namespace {

// The picture drawn at the window's size, sharp on high-density screens.
QPixmap AboutPicture(const QSize& size, qreal ratio) {
    // The pixmap holds size times ratio device pixels (200 by 288 at ratio 2 gives 400 by 576),
    // while the renderer draws in logical units; black shows wherever the picture leaves gaps.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::black);
    QSvgRenderer renderer(Form3::kPictureResource);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace

Form3::Form3(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("About"));
    const QSize size = Twips::size(3000, 4320);
    setFixedSize(size);

    auto* picture1 = new QLabel(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setGeometry(rect());
    picture1->setPixmap(AboutPicture(size, devicePixelRatioF()));
}
