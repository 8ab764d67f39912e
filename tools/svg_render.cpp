// svg-render IN.svg OUT.png WIDTH HEIGHT
// Renders one of our SVG drawings into a PNG of the given size.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    // This must be set before the application is built, so the tool renders without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool wOk = false;
    bool hOk = false;
    // A missing argument reads as empty text, which leaves the ok flag false.
    const int width = args.value(3).toInt(&wOk);
    const int height = args.value(4).toInt(&hOk);
    // Status 2 is for wrong usage, and 1 for a drawing or image that fails.
    if (args.size() != 5 || !wOk || !hOk || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: svg-render IN.svg OUT.png WIDTH HEIGHT\n");
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "svg-render: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    // Parts the drawing leaves unpainted stay transparent in the PNG.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing is scaled to fill the whole image.
    svg.render(&painter);
    // Painting must end before the image is saved.
    painter.end();
    return image.save(args[2], "PNG") ? 0 : 1;
}
