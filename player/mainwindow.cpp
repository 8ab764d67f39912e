/*
 * Builds the player's frameless, skinned window from twip geometry and acts as the view the player
 * core drives. The core, the dialogs, the control panel, the library and the adjustments are made
 * first. The constructor then builds the video frame, bottom bar, panel and full-screen switch, in
 * that order, because later steps use widgets made by earlier ones. Clicks on image controls go to
 * ControlPanel, and the core calls back through the setters, which mirror the display lines into
 * the full-screen view. A 1 ms timer polls title-bar drags, and closing unloads the core.
 */
#include "player/mainwindow.h"

#include "common/dialogs/qtcommondialog.h"
#include "common/dialogs/qtmessageboxes.h"
#include "common/olecolor.h"
#include "common/twips.h"
#include "common/widgets/colours.h"
#include "common/widgets/fittinglabel.h"
#include "media/mediaplayer.h"
#include "player/aboutwindow.h"
#include "player/adjustmentcontrols.h"
#include "player/clickimage.h"
#include "player/fullscreenswitch.h"
#include "player/fullscreenview.h"
#include "player/noticelabel.h"
#include "player/picturebox.h"
#include "player/playerpictures.h"
#include "player/playlistwindow.h"
#include "player/seekkeys.h"
#include "player/settopmost.h"
#include "player/skinpictures.h"
#include "player/songopening.h"
#include "songdata/tcvn3.h"
#include "suite/programfiles.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QShortcut>

namespace {

// Every label shows its text as typed; song text on the fitting ones is
// drawn smaller when it does not fit, never cut.
template <class Label = PlainLabel>
Label* makeLabel(QWidget* parent, const char* name, const QRect& geometry,
                 Qt::Alignment alignment) {
    auto* label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    // Labels let mouse events pass through, so clicks reach the image controls or panel beneath
    // them.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// An image control with its skin picture (none for a bare click area).
ClickImage* makeImage(QWidget* parent, const char* name, const QRect& geometry,
                      const QString& picture, const QString& toolTip) {
    auto* image = new ClickImage(parent);
    image->setObjectName(QLatin1String(name));
    image->setGeometry(geometry);
    // A bare click area, such as the title bar, has no pixmap and only takes presses.
    if (!picture.isEmpty())
        image->setPixmap(SkinPictures::skin(picture));
    image->setToolTip(toolTip);
    return image;
}

} // namespace

// One folder is passed for both folder fields of ProgramFolders.
MainWindow::MainWindow(const QString& programFolder, MediaPlayer& music, MediaPlayer& video,
                       CommonDialog* dialog, MessageBoxes* boxes, QWidget* parent)
    : MainWindow(ProgramFolders{programFolder, programFolder, false}, music, video, dialog, boxes,
                 parent) {}

// A null dialog or null boxes makes the window own a Qt-backed one. m_dialog and m_boxes then bind
// to those owned objects, which must therefore be constructed before them.
MainWindow::MainWindow(const ProgramFolders& folders, MediaPlayer& music, MediaPlayer& video,
                       CommonDialog* dialog, MessageBoxes* boxes, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_core(folders, music, video, *this),
      m_ownDialog(dialog ? nullptr : std::make_unique<QtCommonDialog>(this)),
      m_ownBoxes(boxes ? nullptr : std::make_unique<QtMessageBoxes>(this)),
      m_dialog(dialog ? *dialog : *m_ownDialog), m_boxes(boxes ? *boxes : *m_ownBoxes),
      m_controls(m_core, music, video, *this, m_dialog), m_library(m_core, music, m_boxes),
      m_adjustments(ProgramFiles::playerPrefs(folders.data), music, m_core, *this),
      m_cursor([] { return QCursor::pos(); }),
      m_skin(SkinPictures::skin(QStringLiteral("window"))) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Sonvela"));
    // The window has a fixed size taken from the skin's twip design, so it cannot be resized.
    setFixedSize(Twips::size(9750, 8505));
    SetBackground(this, QColor(20, 22, 60));

    // The title bar is drawn by the skin; the image only takes the drag.
    titleBar = makeImage(this, "Image1", Twips::rect(0, 0, 8715, 360), {}, {});
    closeImage = makeImage(this, "Image2", Twips::rect(9435, 60, 255, 255), QStringLiteral("close"),
                           QStringLiteral("Close Sonvela Player"));

    // Order matters: the video frame must hold the video widget before the full-screen switch
    // borrows it, and buildPanel creates adjustmentControls, which is used two lines later.
    buildVideoFrame(video);
    buildBottomBar();
    buildPanel();
    fullScreenSwitch = new FullScreenSwitch(this, video.videoWidget());
    // The same adjustment and seek keys work while the full-screen view, a separate window, has
    // the focus.
    adjustmentControls->addShortcutsTo(&fullScreenSwitch->view());
    AddSeekShortcuts(m_core, this);
    AddSeekShortcuts(m_core, &fullScreenSwitch->view());
    auto* openKey = new QShortcut(QKeySequence::Open, this);
    connect(openKey, &QShortcut::activated, this, &MainWindow::chooseSongFile);
    setAcceptDrops(true);
    // The full-screen notice lives on the view's strip, so notes appear over the lines in either
    // mode.
    fullScreenNotice = new NoticeLabel(fullScreenSwitch->view().lineStrip());

    // Hidden widgets hold the current song's title, author and lines, which setSongData fills.
    hiddenTitle = new QLineEdit(this);
    hiddenTitle->setObjectName(QStringLiteral("tenbai"));
    hiddenTitle->hide();
    hiddenAuthor = new QLineEdit(this);
    hiddenAuthor->setObjectName(QStringLiteral("nguoilam"));
    hiddenAuthor->hide();
    hiddenLines = new QListWidget(this);
    hiddenLines->setObjectName(QStringLiteral("loi"));
    hiddenLines->hide();

    // Pressing the close image swaps in the pressed picture, taken from the hidden
    // closePressedImage label.
    connect(closeImage, &ClickImage::mouseDown, this,
            [this] { closeImage->setPixmap(closePressedImage->pixmap()); });
    connect(closeImage, &ClickImage::mouseUp, this, [this] {
        // On release the core runs its close sequence before closed() is emitted, which is
        // connected to quitting the application.
        m_core.closeSequence();
        emit closed();
        close();
    });

    m_dragTimer.setObjectName(QStringLiteral("Timerm"));
    m_dragTimer.setTimerType(Qt::PreciseTimer);
    // A 1 ms precise interval makes the window follow the cursor closely while the title bar is
    // held.
    m_dragTimer.setInterval(1);
    connect(&m_dragTimer, &QTimer::timeout, this, &MainWindow::dragTick);
    connect(titleBar, &ClickImage::mouseDown, this, [this] {
        // The press stores the cursor and the window's top-left converted to twips; each tick then
        // asks m_drag for the pixel position that goes with the current cursor.
        m_drag.press(m_cursor(), float(x() * WindowDrag::TwipsPerPixel),
                     float(y() * WindowDrag::TwipsPerPixel));
        m_dragTimer.start();
    });
    // Release stops the polling, and the window stays where the last tick put it.
    connect(titleBar, &ClickImage::mouseUp, this, [this] { m_dragTimer.stop(); });
}

MainWindow::~MainWindow() {
    // The playlist and the about box have no owner; they go with the player.
    delete playlistWindow.data();
    delete aboutWindow.data();
}

void MainWindow::buildVideoFrame(MediaPlayer& video) {
    videoFrame = new QWidget(this);
    videoFrame->setObjectName(QStringLiteral("Picture1"));
    // The frame holds the video box at the top and the display strip 6120 twips down.
    videoFrame->setGeometry(Twips::rect(600, 480, 8535, 7335));
    SetBackground(videoFrame, Qt::black);

    displayStrip = new QWidget(videoFrame);

    displayStrip->setObjectName(QStringLiteral("Picture3"));
    displayStrip->setGeometry(Twips::rect(0, 6120, 8535, 905));
    SetBackground(displayStrip, Qt::black);
    upperLine = makeLabel<FittingLabel>(displayStrip, "dong1", Twips::rect(0, 0, 8535, 375),
                                        Qt::AlignCenter);
    lowerLine = makeLabel<FittingLabel>(displayStrip, "dong2", Twips::rect(0, 405, 8535, 375),
                                        Qt::AlignCenter);
    notice = new NoticeLabel(displayStrip);

    // The video box shows only the top of the background video; the video
    // widget is given the visible size, since nothing can clip or cover it.
    videoBox = new QWidget(videoFrame);
    videoBox->setObjectName(QStringLiteral("Picture4"));
    // Created after the strip, the box stacks above it, and at 6130 twips tall it covers the
    // strip's top 10 twips.
    videoBox->setGeometry(Twips::rect(0, 0, 8535, 6130));
    SetBackground(videoBox, Qt::black);
    if (QWidget* screen = video.videoWidget()) {
        // The media player's widget is reparented into the box and sized to it; a player without a
        // video widget leaves the box black.
        screen->setParent(videoBox);
        screen->setGeometry(videoBox->rect());
        screen->show();
    }

    // Kept hidden; it only supplies the pressed close picture.
    closePressedImage = new PlainLabel(videoFrame);

    closePressedImage->setObjectName(QStringLiteral("Image3"));
    closePressedImage->setGeometry(Twips::rect(8400, 0, 255, 255));
    closePressedImage->setPixmap(SkinPictures::skin(QStringLiteral("close-pressed")));
    closePressedImage->hide();
}

void MainWindow::buildBottomBar() {
    playButton = makeImage(this, "Image4", Twips::rect(650, 8040, 300, 300), QStringLiteral("play"),
                           QStringLiteral("Play"));
    stopButton = makeImage(this, "Image5", Twips::rect(940, 8100, 255, 255), QStringLiteral("stop"),
                           QStringLiteral("Stop"));
    pauseButton = makeImage(this, "Image6", Twips::rect(1210, 8100, 255, 255),
                            QStringLiteral("pause"), QStringLiteral("Pause"));
    menuButton = makeImage(this, "Image25", Twips::rect(2040, 8160, 615, 255),
                           QStringLiteral("menu"), QStringLiteral("Open menu"));
    playlistButton = makeImage(this, "Image24", Twips::rect(8760, 8160, 375, 255),
                               QStringLiteral("playlist"), QStringLiteral("List Recent Files"));

    using T = ControlPanel::Transport;
    // Bottom-bar and panel transport buttons call separate ControlPanel entry points with the same
    // Transport value.
    connect(playButton, &ClickImage::clicked, this, [this] { m_controls.bottomBar(T::Play); });
    connect(stopButton, &ClickImage::clicked, this, [this] { m_controls.bottomBar(T::Stop); });
    connect(pauseButton, &ClickImage::clicked, this, [this] { m_controls.bottomBar(T::Pause); });
    // The menu image toggles the panel through ControlPanel rather than directly.
    connect(menuButton, &ClickImage::clicked, &m_controls, &ControlPanel::togglePanel);
    connect(playlistButton, &ClickImage::clicked, &m_controls, &ControlPanel::showPlaylist);
}

void MainWindow::buildPanel() {
    panel = new PictureBox(this);
    panel->setObjectName(QStringLiteral("Picture2"));
    panel->setGeometry(Twips::rect(1930, 360, 5820, 3590));
    panel->setPicture(SkinPictures::skin(QStringLiteral("panel")));
    // A window of its own, so that it lies in front of the video picture.
    panel->setAttribute(Qt::WA_NativeWindow);
    panel->hide();

    songTitleLabel = makeLabel<FittingLabel>(panel, "Label1", Twips::rect(280, 60, 4815, 255),
                                             Qt::AlignLeft | Qt::AlignVCenter);
    SetColour(songTitleLabel, QPalette::WindowText, OleColorToQColor(qint32(0x80000009)));

    panelCloseImage = makeImage(panel, "Image7", Twips::rect(5350, 435, 315, 255),
                                QStringLiteral("panel-close"), QStringLiteral("Close"));
    fontButton = makeImage(panel, "Image9", Twips::rect(120, 760, 340, 340), QStringLiteral("font"),
                           QStringLiteral("Select Subtitle Font"));

    // The animation frames are rendered once at the box's pixel size and reused by
    // setAnimationFrame.
    const QSize animation = Twips::size(1695, 855);
    for (const QImage& frame :
         PlayerPictures::animationFrames(animation.width(), animation.height()))
        m_animationFrames << QPixmap::fromImage(frame);
    animationBox = new PlainLabel(panel);
    animationBox->setObjectName(QStringLiteral("Picture8"));
    // Only the top-left comes from twips; the size is the frames' own size, so the frames show
    // unscaled.
    animationBox->setGeometry(QRect(Twips::rect(1800, 840, 0, 0).topLeft(), animation));

    levelBar = new QWidget(panel);

    levelBar->setObjectName(QStringLiteral("Picture7"));
    levelBar->setGeometry(Twips::rect(4200, 980, 550, 60));
    SetBackground(levelBar, OleColorToQColor(0x00C0FFC0));

    // This label keeps its digits in a fixed width with bold Courier New and a typewriter style
    // hint for fallback.
    timeLabel = makeLabel(panel, "Label3", Twips::rect(3750, 1110, 975, 375), Qt::AlignCenter);
    QFont timeFont(QStringLiteral("Courier New"));
    timeFont.setStyleHint(QFont::TypeWriter);
    timeFont.setPointSizeF(14.25);
    timeFont.setBold(true);
    timeLabel->setFont(timeFont);
    timeLabel->setText(QStringLiteral("00:00"));
    // Hovered for its tooltip, which names the seek keys.
    timeLabel->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    timeLabel->setToolTip(SeekToolTip());
    SetColour(timeLabel, QPalette::WindowText, OleColorToQColor(qint32(0x8000000E)));

    activeColorButton =
        makeImage(panel, "Image10", Twips::rect(120, 1200, 375, 255),
                  QStringLiteral("active-color"), QStringLiteral("Select Active Subtitle Color"));
    inactiveColorButton = makeImage(panel, "Image11", Twips::rect(240, 1560, 255, 255),
                                    QStringLiteral("inactive-color"),
                                    QStringLiteral("Select InActive Subtitle Color"));
    aboutButton = makeImage(panel, "Image8", Twips::rect(720, 2040, 975, 975),
                            QStringLiteral("about-button"), QStringLiteral("About Sonvela Player"));
    panelStopButton = makeImage(panel, "Image14", Twips::rect(4080, 2040, 375, 255),
                                QStringLiteral("panel-stop"), QStringLiteral("Stop"));
    panelPlayButton = makeImage(panel, "Image15", Twips::rect(4440, 2040, 375, 255),
                                QStringLiteral("panel-play"), QStringLiteral("Play"));
    textBackgroundButton = makeImage(panel, "Image12", Twips::rect(0, 2160, 330, 310),
                                     QStringLiteral("text-background"),
                                     QStringLiteral("Select Text Background Color"));
    panelPauseButton = makeImage(panel, "Image16", Twips::rect(4320, 2400, 255, 255),
                                 QStringLiteral("panel-pause"), QStringLiteral("Pause"));
    buildKnob();
    backgroundVideoButton =
        makeImage(panel, "Image13", Twips::rect(60, 3000, 495, 495), QStringLiteral("video"),
                  QStringLiteral("Select Background Video"));
    adjustmentControls = new AdjustmentControls(m_adjustments, panel);
    // Adjustment keys work in the main window here; the constructor adds them to the full-screen
    // view as well.
    adjustmentControls->addShortcutsTo(this);

    using T = ControlPanel::Transport;
    connect(panelCloseImage, &ClickImage::clicked, &m_controls, &ControlPanel::closePanel);
    connect(fontButton, &ClickImage::clicked, &m_controls, &ControlPanel::chooseFont);
    connect(activeColorButton, &ClickImage::clicked, &m_controls, &ControlPanel::chooseActiveColor);
    connect(inactiveColorButton, &ClickImage::clicked, &m_controls,
            &ControlPanel::chooseInactiveColor);
    connect(textBackgroundButton, &ClickImage::clicked, &m_controls,
            &ControlPanel::chooseTextBackground);
    connect(backgroundVideoButton, &ClickImage::clicked, &m_controls,
            &ControlPanel::chooseBackgroundVideo);
    connect(aboutButton, &ClickImage::clicked, &m_controls, &ControlPanel::showAbout);
    connect(panelPlayButton, &ClickImage::clicked, this,
            [this] { m_controls.panelButton(T::Play); });
    connect(panelStopButton, &ClickImage::clicked, this,
            [this] { m_controls.panelButton(T::Stop); });
    connect(panelPauseButton, &ClickImage::clicked, this,
            [this] { m_controls.panelButton(T::Pause); });
}

void MainWindow::buildKnob() {
    // Pictures vol1 to vol7 are stored at indexes 0 to 6, and setKnobPicture takes the 1-based
    // number.
    for (int number = 1; number <= 7; ++number)
        m_knobPictures << SkinPictures::skin(QStringLiteral("vol%1").arg(number));
    volumeKnob = new PlainLabel(panel);
    volumeKnob->setObjectName(QStringLiteral("Picture6"));
    volumeKnob->setGeometry(Twips::rect(2880, 2520, 975, 975));
    SetBackground(volumeKnob, Qt::black);
    // Starts on picture 4, the middle of the seven.
    setKnobPicture(4);
    // Each zone is a transparent click area on the knob, and its index is what chooseVolume
    // receives.
    for (int zone = 0; zone < int(VolumeZones.size()); ++zone) {
        const VolumeZone& z = VolumeZones[size_t(zone)];
        ClickImage* image =
            makeImage(volumeKnob, z.name, Twips::rect(z.left, z.top, z.width, z.height), {},
                      QStringLiteral("Change Volume"));
        connect(image, &ClickImage::clicked, this, [this, zone] { m_controls.chooseVolume(zone); });
    }
}

void MainWindow::dragTick() {
    // Each tick marks the window top-most and moves it to the position m_drag computes from the
    // current cursor.
    SetTopMost(this, true);
    move(m_drag.pixelPosition(m_cursor()));
}

void MainWindow::start() {
    // initialize must run before load.
    m_core.initialize();
    m_core.load();
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole skin is drawn at the origin, and child widgets paint over it.
    painter.drawPixmap(0, 0, m_skin);
}

// The singing view mirrors the display strip, shown or not.
void MainWindow::setLineText(Line line, const QString& text) {
    displayLabel(line)->setText(text);
    fullScreenSwitch->view().setLineText(line, text);
}

void MainWindow::setLineColor(Line line, qint32 color) {
    // Colours arrive as OLE values and are converted for the window's label; the view gets the raw
    // value and converts it itself.
    SetColour(displayLabel(line), QPalette::WindowText, OleColorToQColor(color));
    fullScreenSwitch->view().setLineColor(line, color);
}

void MainWindow::setLineFont(const QFont& font) {
    // Both window lines get the font unscaled, while the view scales its own copy to the screen.
    upperLine->setFont(font);
    lowerLine->setFont(font);
    fullScreenSwitch->view().setLineFont(font);
}

void MainWindow::setTextBackground(qint32 color) {
    SetBackground(displayStrip, OleColorToQColor(color));
    fullScreenSwitch->view().setTextBackground(color);
}

void MainWindow::setSongTitle(const QString& text) {
    songTitleLabel->setText(text);
}

void MainWindow::setTimeText(const QString& text) {
    timeLabel->setText(text);
}

void MainWindow::setLevelWidth(int twips) {
    // Only the width changes; the value arrives in twips and is converted to pixels.
    levelBar->resize(Twips::toPixels(twips), levelBar->height());
}

void MainWindow::setAnimationFrame(int index) {
    // QList::value gives an empty pixmap for an index out of range, which blanks the box.
    animationBox->setPixmap(m_animationFrames.value(index));
}

void MainWindow::presentLines() {
    // Repaints at once rather than scheduling an update, and only for the strip that is on screen.
    QWidget* strip = fullScreen() ? fullScreenSwitch->view().lineStrip() : displayStrip;
    if (strip->isVisible())
        strip->repaint();
}

// The note goes to whichever strip is currently showing.
void MainWindow::showNotice(const QString& text) {
    (fullScreen() ? fullScreenNotice : notice)->showNote(text);
}

bool MainWindow::fullScreen() const {
    return fullScreenSwitch->isFullScreen();
}

void MainWindow::setSongData(const QByteArray& title, const QByteArray& author,
                             const QList<QByteArray>& lines) {
    // Song bytes are TCVN3-encoded and converted to Unicode before they are stored.
    hiddenTitle->setText(Tcvn3::toUnicode(title));
    hiddenAuthor->setText(Tcvn3::toUnicode(author));
    // Cleared first so lines from the previous song do not remain.
    hiddenLines->clear();
    QStringList items;
    items.reserve(lines.size());
    for (const QByteArray& line : lines)
        items << Tcvn3::toUnicode(line);
    hiddenLines->addItems(items);
}

bool MainWindow::panelVisible() const {
    // isHidden reads the panel's own flag, so the answer holds even while the window itself is
    // hidden.
    return !panel->isHidden();
}

void MainWindow::setPanelVisible(bool visible) {
    panel->setVisible(visible);
    // In front of the video picture, which has a window of its own.
    if (visible)
        panel->raise();
}

void MainWindow::setKnobPicture(int number) {
    m_knob = number;
    // Numbers outside 1 to 7 give an empty pixmap.
    volumeKnob->setPixmap(m_knobPictures.value(number - 1));
}

void MainWindow::showAbout() {
    // The player drops top-most so that the about box, made top-most after it, lies in front.
    SetTopMost(this, false);
    if (!aboutWindow) {
        // Created once and without a parent; closing deletes it and the QPointer goes null, so the
        // next call builds a new one.
        aboutWindow = new AboutWindow;
        aboutWindow->setAttribute(Qt::WA_DeleteOnClose);
        aboutWindow->move(Twips::toPixels(2340), Twips::toPixels(1890));
    }
    aboutWindow->show();
    SetTopMost(aboutWindow, true);
}

void MainWindow::showPlaylist() {
    SetTopMost(this, false);
    if (!playlistWindow) {
        // Loading fills the list; the window goes 2500 twips right of and
        // below the player.
        playlistWindow = new PlaylistWindow(m_library);
        // The player's position is turned into twips, offset, then converted back to pixels.
        playlistWindow->move(Twips::toPixels(x() * Twips::PerPixel + 2500),
                             Twips::toPixels(y() * Twips::PerPixel + 2500));
    }
    SetTopMost(playlistWindow, true);
    playlistWindow->show();
}

void MainWindow::openSongs(const QStringList& files, const QString& workingFolder) {
    // An empty workingFolder means the process's current folder is passed to the core.
    const QStringList refusals =
        m_core.openSongs(files, workingFolder.isEmpty() ? QDir::currentPath() : workingFolder);
    if (refusals.isEmpty())
        return;
    // One refusal reads "This song was not opened:" and several read "These songs were not
    // opened:", each followed by one refusal per line.
    m_boxes.warning(QStringLiteral("%1 not opened:\n%2")
                        .arg(refusals.size() == 1 ? QStringLiteral("This song was")
                                                  : QStringLiteral("These songs were"),
                             refusals.join(QLatin1Char('\n'))));
}

void MainWindow::chooseSongFile() {
    // Cleared so a cancelled dialog, or one that returns no name, leaves FileName empty and opens
    // nothing.
    m_dialog.FileName.clear();
    m_dialog.setFileDialog(SongFileFilter(), 1, QString(),
                           CommonDialog::OpenExistingFile | CommonDialog::OFNNoChangeDir,
                           QStringLiteral("Open a song"));
    if (m_dialog.ShowOpen() && !m_dialog.FileName.isEmpty())
        openSongs({m_dialog.FileName});
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Drags that carry no usable files are not accepted, so the cursor shows no drop.
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    // The drop is accepted before the open is queued, so the source sees a completed drop.
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // After the drop has ended: a refusal's message must not hold up the
    // program the files came from.
    QMetaObject::invokeMethod(
        this, [this, files] { openSongs(files); }, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // However the window goes, the running marker goes with it.
    m_core.unload();
    event->accept();
}
