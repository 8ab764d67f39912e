#include "mainwindow.h"

#include "clickimage.h"
#include "mediaplayer.h"
#include "olecolor.h"
#include "playerpictures.h"
#include "tcvn3.h"
#include "twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

void setBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QLabel* makeLabel(QWidget* parent, const QRect& geometry, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

MainWindow::MainWindow(const QString& programFolder, MediaPlayer& music, MediaPlayer& video,
                       QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_core(programFolder, music, video, *this) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Sonvela"));
    setFixedSize(Twips::size(9750, 8505));
    setBackground(this, QColor(32, 34, 44));

    Image1 = makeLabel(this, Twips::rect(0, 0, 8715, 360), Qt::AlignLeft | Qt::AlignVCenter);
    Image1->setText(QStringLiteral("  Sonvela Player"));
    setTextColor(Image1, QColor(200, 205, 220));

    Image2 = new ClickImage(this);
    Image2->setGeometry(Twips::rect(9270, 60, 300, 300));
    Image2->setPixmap(QPixmap::fromImage(PlayerPictures::closeImage(Image2->width(), false)));
    Image2->setToolTip(QStringLiteral("Close Sonvela Player"));

    buildVideoFrame(video);
    buildPanel();

    tenbai = new QLineEdit(this);
    tenbai->hide();
    nguoilam = new QLineEdit(this);
    nguoilam->hide();
    loi = new QListWidget(this);
    loi->hide();

    connect(Image2, &ClickImage::mouseDown, this, [this] { Image2->setPixmap(Image3->pixmap()); });
    connect(Image2, &ClickImage::mouseUp, this, [this] {
        m_core.closeSequence();
        emit closed();
        close();
    });
}

void MainWindow::buildVideoFrame(MediaPlayer& video) {
    Picture1 = new QWidget(this);
    Picture1->setGeometry(Twips::rect(600, 480, 8535, 7335));
    setBackground(Picture1, Qt::black);

    Picture3 = new QWidget(Picture1);
    Picture3->setGeometry(Twips::rect(0, 6120, 8535, 905));
    setBackground(Picture3, Qt::black);
    dong1 = makeLabel(Picture3, Twips::rect(0, 0, 8535, 375), Qt::AlignCenter);
    dong2 = makeLabel(Picture3, Twips::rect(0, 405, 8535, 375), Qt::AlignCenter);

    // The video box shows only the top of the background video; the video
    // widget is given the visible size, since nothing can clip or cover it.
    Picture4 = new QWidget(Picture1);
    Picture4->setGeometry(Twips::rect(0, 0, 8535, 6130));
    setBackground(Picture4, Qt::black);
    if (QWidget* screen = video.videoWidget()) {
        screen->setParent(Picture4);
        screen->setGeometry(Picture4->rect());
        screen->show();
    }

    Image3 = new QLabel(Picture1);
    Image3->setGeometry(Twips::rect(8400, 0, 255, 255));
    Image3->setPixmap(QPixmap::fromImage(PlayerPictures::closeImage(Image2->width(), true)));
    Image3->hide();
}

void MainWindow::buildPanel() {
    Picture2 = new QWidget(this);
    Picture2->setGeometry(Twips::rect(1930, 360, 5820, 3590));
    setBackground(Picture2, QColor(48, 52, 70));
    Picture2->hide();

    Label1 = makeLabel(Picture2, Twips::rect(280, 60, 4815, 255), Qt::AlignLeft | Qt::AlignVCenter);
    setTextColor(Label1, OleColorToQColor(qint32(0x80000009)));

    const QSize animation = Twips::size(1695, 855);
    for (const QImage& frame :
         PlayerPictures::animationFrames(animation.width(), animation.height()))
        nhay << QPixmap::fromImage(frame);
    Picture8 = new QLabel(Picture2);
    Picture8->setGeometry(QRect(Twips::rect(1800, 840, 0, 0).topLeft(), animation));

    Picture7 = new QWidget(Picture2);
    Picture7->setGeometry(Twips::rect(4200, 980, 550, 60));
    setBackground(Picture7, OleColorToQColor(0x00C0FFC0));

    Label3 = makeLabel(Picture2, Twips::rect(3750, 1110, 975, 375), Qt::AlignCenter);
    QFont timeFont(QStringLiteral("Courier New"));
    timeFont.setPointSizeF(14.25);
    timeFont.setBold(true);
    Label3->setFont(timeFont);
    Label3->setText(QStringLiteral("00:00"));
    setTextColor(Label3, OleColorToQColor(qint32(0x8000000E)));
}

void MainWindow::start() {
    m_core.initialize();
    m_core.load();
}

void MainWindow::setLineText(Line line, const QString& text) {
    displayLabel(line)->setText(text);
}

void MainWindow::setLineColor(Line line, qint32 color) {
    setTextColor(displayLabel(line), OleColorToQColor(color));
}

void MainWindow::setLineFont(const QFont& font) {
    dong1->setFont(font);
    dong2->setFont(font);
}

void MainWindow::setTextBackground(qint32 color) {
    setBackground(Picture3, OleColorToQColor(color));
}

void MainWindow::setSongTitle(const QString& text) {
    Label1->setText(text);
}

void MainWindow::setTimeText(const QString& text) {
    Label3->setText(text);
}

void MainWindow::setLevelWidth(int twips) {
    Picture7->resize(Twips::toPixels(twips), Picture7->height());
}

void MainWindow::setAnimationFrame(int index) {
    Picture8->setPixmap(nhay.value(index));
}

void MainWindow::setSongData(const QByteArray& title, const QByteArray& author,
                             const QList<QByteArray>& lines) {
    tenbai->setText(Tcvn3::toUnicode(title));
    nguoilam->setText(Tcvn3::toUnicode(author));
    loi->clear();
    QStringList items;
    items.reserve(lines.size());
    for (const QByteArray& line : lines)
        items << Tcvn3::toUnicode(line);
    loi->addItems(items);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // However the window goes, the running marker goes with it.
    m_core.unload();
    event->accept();
}
