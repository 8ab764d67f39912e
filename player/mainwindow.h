#pragma once

#include "player/controlpanel.h"
#include "player/panelview.h"
#include "player/playercore.h"
#include "player/songlibrary.h"
#include "player/soundadjustments.h"
#include "player/windowdrag.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class AboutWindow;
class AdjustmentControls;
class ClickImage;
class CommonDialog;
class MediaPlayer;
class MessageBoxes;
class FullScreenSwitch;
class NoticeLabel;
class PictureBox;
class PlaylistWindow;
class QLabel;
class QLineEdit;
class QListWidget;

// The player's window `main`: a borderless skinned window with the video
// frame, the display strip, the bottom bar and the (hidden) control panel.
// Layout and events only; the rules live in PlayerCore, SongIntake,
// ControlPanel, SongLibrary and SoundAdjustments.
class MainWindow : public QWidget, public PanelView {
    Q_OBJECT
public:
    // Without a dialog or message boxes of its own the window uses Qt's.
    MainWindow(const QString& programFolder, MediaPlayer& music, MediaPlayer& video,
               CommonDialog* dialog = nullptr, MessageBoxes* boxes = nullptr,
               QWidget* parent = nullptr);
    MainWindow(const ProgramFolders& folders, MediaPlayer& music, MediaPlayer& video,
               CommonDialog* dialog = nullptr, MessageBoxes* boxes = nullptr,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    PlayerCore& core() { return m_core; }
    ControlPanel& controls() { return m_controls; }
    SongLibrary& library() { return m_library; }
    SoundAdjustments& adjustments() { return m_adjustments; }
    // Initialize and Load of `main`.
    void start();

    // Where the drag reads the cursor (screen pixels); tests replace it.
    void setCursorSource(std::function<QPoint()> source) { m_cursor = std::move(source); }

    // PlayerView
    void setLineText(Line line, const QString& text) override;
    void setLineColor(Line line, qint32 color) override;
    void setLineFont(const QFont& font) override;
    void setTextBackground(qint32 color) override;
    void setSongTitle(const QString& text) override;
    void setTimeText(const QString& text) override;
    void setLevelWidth(int twips) override;
    void setAnimationFrame(int index) override;
    void setSongData(const QByteArray& title, const QByteArray& author,
                     const QList<QByteArray>& lines) override;
    void presentLines() override;
    void showNotice(const QString& text) override;
    bool fullScreen() const override;

    // PanelView
    bool panelVisible() const override;
    void setPanelVisible(bool visible) override;
    void setKnobPicture(int number) override;
    void showAbout() override;
    void showPlaylist() override;

    // The knob picture shown now (1 to 7).
    int knobPicture() const { return m_knob; }
    // The five animation pictures and the seven knob pictures.
    const QList<QPixmap>& animationFrames() const { return m_animationFrames; }
    const QList<QPixmap>& knobPictures() const { return m_knobPictures; }
    // The window drag's timer (`Timerm`): 1 ms, only while the title bar is
    // held.
    const QTimer& dragTimer() const { return m_dragTimer; }

    // A tick of the drag timer: the window goes topmost and follows the cursor.
    void dragTick();

    // Opens songs from files (a start's command line, a drop, Ctrl+O): the
    // first is sung, the others wait; refusals are shown in one message.
    void openSongs(const QStringList& files, const QString& workingFolder = QString());
    // Ctrl+O: a song, lyric or music file chosen in the file dialog.
    void chooseSongFile();

signals:
    // The close image was released: settings are saved, the program ends.
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildVideoFrame(MediaPlayer& video);
    void buildBottomBar();
    void buildPanel();
    void buildKnob();
    QLabel* displayLabel(Line line) const { return line == Upper ? upperLine : lowerLine; }

    // The controls; each keeps its design name as its object name.
    ClickImage* titleBar = nullptr;          // Image1
    QWidget* videoFrame = nullptr;           // Picture1
    QWidget* videoBox = nullptr;             // Picture4
    QWidget* displayStrip = nullptr;         // Picture3
    QLabel* upperLine = nullptr;             // dong1
    QLabel* lowerLine = nullptr;             // dong2
    NoticeLabel* notice = nullptr;           // short notes over the strip
    NoticeLabel* fullScreenNotice = nullptr; // the same over the singing view's band
    ClickImage* closeImage = nullptr;        // Image2
    QLabel* closePressedImage = nullptr;     // Image3
    // Bottom bar.
    ClickImage* playButton = nullptr;     // Image4
    ClickImage* stopButton = nullptr;     // Image5
    ClickImage* pauseButton = nullptr;    // Image6
    ClickImage* menuButton = nullptr;     // Image25, "Open menu"
    ClickImage* playlistButton = nullptr; // Image24, "List Recent Files"
    // Control panel.
    PictureBox* panel = nullptr;                 // Picture2
    QLabel* songTitleLabel = nullptr;            // Label1
    ClickImage* panelCloseImage = nullptr;       // Image7
    ClickImage* fontButton = nullptr;            // Image9
    QLabel* animationBox = nullptr;              // Picture8
    QWidget* levelBar = nullptr;                 // Picture7
    QLabel* timeLabel = nullptr;                 // Label3
    ClickImage* activeColorButton = nullptr;     // Image10
    ClickImage* inactiveColorButton = nullptr;   // Image11
    ClickImage* aboutButton = nullptr;           // Image8
    ClickImage* panelStopButton = nullptr;       // Image14
    ClickImage* panelPlayButton = nullptr;       // Image15
    ClickImage* textBackgroundButton = nullptr;  // Image12
    ClickImage* panelPauseButton = nullptr;      // Image16
    QLabel* volumeKnob = nullptr;                // Picture6
    ClickImage* backgroundVideoButton = nullptr; // Image13
    // Key, tempo, voice and lyric sync, with their shortcuts.
    AdjustmentControls* adjustmentControls = nullptr;
    FullScreenSwitch* fullScreenSwitch = nullptr; // F11, Alt+Enter: the singing view
    // The hidden song data.
    QLineEdit* hiddenTitle = nullptr;   // tenbai
    QLineEdit* hiddenAuthor = nullptr;  // nguoilam
    QListWidget* hiddenLines = nullptr; // loi
    QList<QPixmap> m_animationFrames;   // nhay
    QList<QPixmap> m_knobPictures;      // vol1 to vol7

    QTimer m_dragTimer;

    // The playlist (Form1) and the about box (frmAbout) while they are loaded.
    QPointer<PlaylistWindow> playlistWindow;
    QPointer<AboutWindow> aboutWindow;

    PlayerCore m_core;
    std::unique_ptr<CommonDialog> m_ownDialog;
    std::unique_ptr<MessageBoxes> m_ownBoxes;
    CommonDialog& m_dialog;
    MessageBoxes& m_boxes;
    ControlPanel m_controls;
    SongLibrary m_library;
    SoundAdjustments m_adjustments;
    WindowDrag m_drag;
    std::function<QPoint()> m_cursor;
    QPixmap m_skin;
    int m_knob = 4;
};
