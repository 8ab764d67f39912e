#include "player/mainwindow.h"

#include "common/dialogs/qtcommondialog.h"
#include "common/dialogs/qtmessageboxes.h"
#include "common/olecolor.h"
#include "common/twips.h"
#include "common/widgets/colours.h"
#include "common/widgets/fittinglabel.h"
#include "media/mediaplayer.h"
#include "player/aboutwindow.h"
#include "player/clickimage.h"
#include "player/picturebox.h"
#include "player/playerpictures.h"
#include "player/playlistwindow.h"
#include "player/settopmost.h"
#include "player/skinpictures.h"
#include "songdata/tcvn3.h"

#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

namespace {

// Every label shows its text as typed; song text on the fitting ones is
// drawn smaller when it does not fit, never cut.
template <class Label = PlainLabel>
Label* makeLabel(QWidget* parent, const QRect& geometry, Qt::Alignment alignment) {
    auto* label = new Label(parent);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// An image control with its skin picture (none for a bare click area).
ClickImage* makeImage(QWidget* parent, const QRect& geometry, const QString& picture,
                      const QString& toolTip) {
    auto* image = new ClickImage(parent);
    image->setGeometry(geometry);
    if (!picture.isEmpty())
        image->setPixmap(SkinPictures::skin(picture));
    image->setToolTip(toolTip);
    return image;
}

} // namespace

MainWindow::MainWindow(const QString& programFolder, MediaPlayer& music, MediaPlayer& video,
                       CommonDialog* dialog, MessageBoxes* boxes, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_core(programFolder, music, video, *this),
      m_ownDialog(dialog ? nullptr : std::make_unique<QtCommonDialog>(this)),
      m_ownBoxes(boxes ? nullptr : std::make_unique<QtMessageBoxes>(this)),
      m_boxes(boxes ? *boxes : *m_ownBoxes),
      m_panel(m_core, music, video, *this, dialog ? *dialog : *m_ownDialog),
      m_library(m_core, music, m_boxes), m_cursor([] { return QCursor::pos(); }),
      m_skin(SkinPictures::skin(QStringLiteral("window"))) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Sonvela"));
    setFixedSize(Twips::size(9750, 8505));
    SetBackground(this, QColor(20, 22, 60));

    // The title bar is drawn by the skin; the image only takes the drag.
    Image1 = makeImage(this, Twips::rect(0, 0, 8715, 360), {}, {});
    Image2 = makeImage(this, Twips::rect(9435, 60, 255, 255), QStringLiteral("close"),
                       QStringLiteral("Close Sonvela Player"));

    buildVideoFrame(video);
    buildBottomBar();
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

    Timerm.setObjectName(QStringLiteral("Timerm"));
    Timerm.setTimerType(Qt::PreciseTimer);
    Timerm.setInterval(1);
    connect(&Timerm, &QTimer::timeout, this, &MainWindow::dragTick);
    connect(Image1, &ClickImage::mouseDown, this, [this] {
        m_drag.press(m_cursor(), float(x() * WindowDrag::TwipsPerPixel),
                     float(y() * WindowDrag::TwipsPerPixel));
        Timerm.start();
    });
    connect(Image1, &ClickImage::mouseUp, this, [this] { Timerm.stop(); });
}

MainWindow::~MainWindow() {
    // The playlist and the about box have no owner; they go with the player.
    delete Form1.data();
    delete frmAbout.data();
}

void MainWindow::buildVideoFrame(MediaPlayer& video) {
    Picture1 = new QWidget(this);
    Picture1->setGeometry(Twips::rect(600, 480, 8535, 7335));
    SetBackground(Picture1, Qt::black);

    Picture3 = new QWidget(Picture1);
    Picture3->setGeometry(Twips::rect(0, 6120, 8535, 905));
    SetBackground(Picture3, Qt::black);
    dong1 = makeLabel<FittingLabel>(Picture3, Twips::rect(0, 0, 8535, 375), Qt::AlignCenter);
    dong2 = makeLabel<FittingLabel>(Picture3, Twips::rect(0, 405, 8535, 375), Qt::AlignCenter);

    // The video box shows only the top of the background video; the video
    // widget is given the visible size, since nothing can clip or cover it.
    Picture4 = new QWidget(Picture1);
    Picture4->setGeometry(Twips::rect(0, 0, 8535, 6130));
    SetBackground(Picture4, Qt::black);
    if (QWidget* screen = video.videoWidget()) {
        screen->setParent(Picture4);
        screen->setGeometry(Picture4->rect());
        screen->show();
    }

    Image3 = new PlainLabel(Picture1);
    Image3->setGeometry(Twips::rect(8400, 0, 255, 255));
    Image3->setPixmap(SkinPictures::skin(QStringLiteral("close-pressed")));
    Image3->hide();
}

void MainWindow::buildBottomBar() {
    Image4 = makeImage(this, Twips::rect(650, 8040, 300, 300), QStringLiteral("play"),
                       QStringLiteral("Play"));
    Image5 = makeImage(this, Twips::rect(940, 8100, 255, 255), QStringLiteral("stop"),
                       QStringLiteral("Stop"));
    Image6 = makeImage(this, Twips::rect(1210, 8100, 255, 255), QStringLiteral("pause"),
                       QStringLiteral("Pause"));
    Image25 = makeImage(this, Twips::rect(2040, 8160, 615, 255), QStringLiteral("menu"),
                        QStringLiteral("Open menu"));
    Image24 = makeImage(this, Twips::rect(8760, 8160, 375, 255), QStringLiteral("playlist"),
                        QStringLiteral("List Recent Files"));

    using T = ControlPanel::Transport;
    connect(Image4, &ClickImage::clicked, this, [this] { m_panel.bottomBar(T::Play); });
    connect(Image5, &ClickImage::clicked, this, [this] { m_panel.bottomBar(T::Stop); });
    connect(Image6, &ClickImage::clicked, this, [this] { m_panel.bottomBar(T::Pause); });
    connect(Image25, &ClickImage::clicked, &m_panel, &ControlPanel::togglePanel);
    connect(Image24, &ClickImage::clicked, &m_panel, &ControlPanel::showPlaylist);
}

void MainWindow::buildPanel() {
    Picture2 = new PictureBox(this);
    Picture2->setGeometry(Twips::rect(1930, 360, 5820, 3590));
    Picture2->setPicture(SkinPictures::skin(QStringLiteral("panel")));
    // A window of its own, so that it lies in front of the video picture.
    Picture2->setAttribute(Qt::WA_NativeWindow);
    Picture2->hide();

    Label1 = makeLabel<FittingLabel>(Picture2, Twips::rect(280, 60, 4815, 255),
                                     Qt::AlignLeft | Qt::AlignVCenter);
    SetColour(Label1, QPalette::WindowText, OleColorToQColor(qint32(0x80000009)));

    Image7 = makeImage(Picture2, Twips::rect(5350, 435, 315, 255), QStringLiteral("panel-close"),
                       QStringLiteral("Close"));
    Image9 = makeImage(Picture2, Twips::rect(120, 760, 340, 340), QStringLiteral("font"),
                       QStringLiteral("Select Subtitle Font"));

    const QSize animation = Twips::size(1695, 855);
    for (const QImage& frame :
         PlayerPictures::animationFrames(animation.width(), animation.height()))
        nhay << QPixmap::fromImage(frame);
    Picture8 = new PlainLabel(Picture2);
    Picture8->setGeometry(QRect(Twips::rect(1800, 840, 0, 0).topLeft(), animation));

    Picture7 = new QWidget(Picture2);
    Picture7->setGeometry(Twips::rect(4200, 980, 550, 60));
    SetBackground(Picture7, OleColorToQColor(0x00C0FFC0));

    Label3 = makeLabel(Picture2, Twips::rect(3750, 1110, 975, 375), Qt::AlignCenter);
    QFont timeFont(QStringLiteral("Courier New"));
    timeFont.setStyleHint(QFont::TypeWriter);
    timeFont.setPointSizeF(14.25);
    timeFont.setBold(true);
    Label3->setFont(timeFont);
    Label3->setText(QStringLiteral("00:00"));
    SetColour(Label3, QPalette::WindowText, OleColorToQColor(qint32(0x8000000E)));

    Image10 = makeImage(Picture2, Twips::rect(120, 1200, 375, 255), QStringLiteral("active-color"),
                        QStringLiteral("Select Active Subtitle Color"));
    Image11 =
        makeImage(Picture2, Twips::rect(240, 1560, 255, 255), QStringLiteral("inactive-color"),
                  QStringLiteral("Select InActive Subtitle Color"));
    Image8 = makeImage(Picture2, Twips::rect(720, 2040, 975, 975), QStringLiteral("about-button"),
                       QStringLiteral("About Sonvela Player"));
    Image14 = makeImage(Picture2, Twips::rect(4080, 2040, 375, 255), QStringLiteral("panel-stop"),
                        QStringLiteral("Stop"));
    Image15 = makeImage(Picture2, Twips::rect(4440, 2040, 375, 255), QStringLiteral("panel-play"),
                        QStringLiteral("Play"));
    Image12 = makeImage(Picture2, Twips::rect(0, 2160, 330, 310), QStringLiteral("text-background"),
                        QStringLiteral("Select Text Background Color"));
    Image16 = makeImage(Picture2, Twips::rect(4320, 2400, 255, 255), QStringLiteral("panel-pause"),
                        QStringLiteral("Pause"));
    buildKnob();
    Image13 = makeImage(Picture2, Twips::rect(60, 3000, 495, 495), QStringLiteral("video"),
                        QStringLiteral("Select Background Video"));

    using T = ControlPanel::Transport;
    connect(Image7, &ClickImage::clicked, &m_panel, &ControlPanel::closePanel);
    connect(Image9, &ClickImage::clicked, &m_panel, &ControlPanel::chooseFont);
    connect(Image10, &ClickImage::clicked, &m_panel, &ControlPanel::chooseActiveColor);
    connect(Image11, &ClickImage::clicked, &m_panel, &ControlPanel::chooseInactiveColor);
    connect(Image12, &ClickImage::clicked, &m_panel, &ControlPanel::chooseTextBackground);
    connect(Image13, &ClickImage::clicked, &m_panel, &ControlPanel::chooseBackgroundVideo);
    connect(Image8, &ClickImage::clicked, &m_panel, &ControlPanel::showAbout);
    connect(Image15, &ClickImage::clicked, this, [this] { m_panel.panelButton(T::Play); });
    connect(Image14, &ClickImage::clicked, this, [this] { m_panel.panelButton(T::Stop); });
    connect(Image16, &ClickImage::clicked, this, [this] { m_panel.panelButton(T::Pause); });
}

void MainWindow::buildKnob() {
    for (int number = 1; number <= 7; ++number)
        vol << SkinPictures::skin(QStringLiteral("vol%1").arg(number));
    Picture6 = new PlainLabel(Picture2);
    Picture6->setGeometry(Twips::rect(2880, 2520, 975, 975));
    SetBackground(Picture6, Qt::black);
    setKnobPicture(4);
    for (int zone = 0; zone < int(VolumeZones.size()); ++zone) {
        const VolumeZone& z = VolumeZones[size_t(zone)];
        ClickImage* image = makeImage(Picture6, Twips::rect(z.left, z.top, z.width, z.height), {},
                                      QStringLiteral("Change Volume"));
        image->setObjectName(QLatin1String(z.name));
        connect(image, &ClickImage::clicked, this, [this, zone] { m_panel.chooseVolume(zone); });
        volumeZones << image;
    }
}

void MainWindow::dragTick() {
    SetTopMost(this, true);
    move(m_drag.pixelPosition(m_cursor()));
}

void MainWindow::start() {
    m_core.initialize();
    m_core.load();
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_skin);
}

void MainWindow::setLineText(Line line, const QString& text) {
    displayLabel(line)->setText(text);
}

void MainWindow::setLineColor(Line line, qint32 color) {
    SetColour(displayLabel(line), QPalette::WindowText, OleColorToQColor(color));
}

void MainWindow::setLineFont(const QFont& font) {
    dong1->setFont(font);
    dong2->setFont(font);
}

void MainWindow::setTextBackground(qint32 color) {
    SetBackground(Picture3, OleColorToQColor(color));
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

void MainWindow::showNotice(const QString& text) {
    // Shown once the running intake or tick has ended: the box waits for
    // the user, and nothing may run between an intake's steps.
    QTimer::singleShot(0, this, [this, text] { m_boxes.warning(text); });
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

bool MainWindow::panelVisible() const {
    return !Picture2->isHidden();
}

void MainWindow::setPanelVisible(bool visible) {
    Picture2->setVisible(visible);
    // In front of the video picture, which has a window of its own.
    if (visible)
        Picture2->raise();
}

void MainWindow::setKnobPicture(int number) {
    m_knob = number;
    Picture6->setPixmap(vol.value(number - 1));
}

void MainWindow::showAbout() {
    SetTopMost(this, false);
    if (!frmAbout) {
        frmAbout = new AboutWindow;
        frmAbout->setAttribute(Qt::WA_DeleteOnClose);
        frmAbout->move(Twips::toPixels(2340), Twips::toPixels(1890));
    }
    frmAbout->show();
    SetTopMost(frmAbout, true);
}

void MainWindow::showPlaylist() {
    SetTopMost(this, false);
    if (!Form1) {
        // Loading fills the list; the window goes 2500 twips right of and
        // below the player.
        Form1 = new PlaylistWindow(m_library);
        Form1->move(Twips::toPixels(x() * Twips::PerPixel + 2500),
                    Twips::toPixels(y() * Twips::PerPixel + 2500));
    }
    SetTopMost(Form1, true);
    Form1->show();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // However the window goes, the running marker goes with it.
    m_core.unload();
    event->accept();
}
