#pragma once

#include "player/controlpanel.h"
#include "player/panelview.h"
#include "player/playercore.h"
#include "player/songlibrary.h"
#include "player/windowdrag.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class AboutWindow;
class ClickImage;
class CommonDialog;
class MediaPlayer;
class MessageBoxes;
class PictureBox;
class PlaylistWindow;
class QLabel;
class QLineEdit;
class QListWidget;

// The player's window `main`: a borderless skinned window with the video
// frame, the display strip, the bottom bar and the (hidden) control panel.
// Layout and events only; the rules live in PlayerCore, ControlPanel and
// SongLibrary.
class MainWindow : public QWidget, public PanelView {
    Q_OBJECT
public:
    // Without a dialog or message boxes of its own the window uses Qt's.
    MainWindow(const QString& programFolder, MediaPlayer& music, MediaPlayer& video,
               CommonDialog* dialog = nullptr, MessageBoxes* boxes = nullptr,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    PlayerCore& core() { return m_core; }
    ControlPanel& panel() { return m_panel; }
    SongLibrary& library() { return m_library; }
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
    void showNotice(const QString& text) override;

    // PanelView
    bool panelVisible() const override;
    void setPanelVisible(bool visible) override;
    void setKnobPicture(int number) override;
    void showAbout() override;
    void showPlaylist() override;

    // The knob picture shown now (1 to 7 for vol1 to vol7).
    int knobPicture() const { return m_knob; }

    // A tick of `Timerm`: the window goes topmost and follows the cursor.
    void dragTick();

    // Controls, by their design names.
    ClickImage* Image1 = nullptr; // title bar
    QWidget* Picture1 = nullptr;  // video frame
    QWidget* Picture4 = nullptr;  // video box
    QWidget* Picture3 = nullptr;  // display strip
    QLabel* dong1 = nullptr;
    QLabel* dong2 = nullptr;
    ClickImage* Image2 = nullptr; // close image
    QLabel* Image3 = nullptr;     // pressed look of the close image
    // Bottom bar.
    ClickImage* Image4 = nullptr;  // Play
    ClickImage* Image5 = nullptr;  // Stop
    ClickImage* Image6 = nullptr;  // Pause
    ClickImage* Image25 = nullptr; // Open menu
    ClickImage* Image24 = nullptr; // List Recent Files
    // Control panel.
    PictureBox* Picture2 = nullptr;
    QLabel* Label1 = nullptr;       // song title
    ClickImage* Image7 = nullptr;   // Close
    ClickImage* Image9 = nullptr;   // font
    QLabel* Picture8 = nullptr;     // animation box
    QWidget* Picture7 = nullptr;    // level bar
    QLabel* Label3 = nullptr;       // playing time
    ClickImage* Image10 = nullptr;  // active colour
    ClickImage* Image11 = nullptr;  // inactive colour
    ClickImage* Image8 = nullptr;   // about
    ClickImage* Image14 = nullptr;  // Stop
    ClickImage* Image15 = nullptr;  // Play
    ClickImage* Image12 = nullptr;  // text background
    ClickImage* Image16 = nullptr;  // Pause
    QLabel* Picture6 = nullptr;     // volume knob
    QList<ClickImage*> volumeZones; // in the order of VolumeZones
    ClickImage* Image13 = nullptr;  // background video
    QLineEdit* tenbai = nullptr;
    QLineEdit* nguoilam = nullptr;
    QListWidget* loi = nullptr;
    QList<QPixmap> nhay; // the five animation pictures
    QList<QPixmap> vol;  // the seven knob pictures vol1 to vol7

    QTimer Timerm; // window drag, 1 ms, only while the title bar is held

    // The playlist and the about box while they are loaded.
    QPointer<PlaylistWindow> Form1;
    QPointer<AboutWindow> frmAbout;

signals:
    // The close image was released: settings are saved, the program ends.
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildVideoFrame(MediaPlayer& video);
    void buildBottomBar();
    void buildPanel();
    void buildKnob();
    QLabel* displayLabel(Line line) const { return line == Dong1 ? dong1 : dong2; }

    PlayerCore m_core;
    std::unique_ptr<CommonDialog> m_ownDialog;
    std::unique_ptr<MessageBoxes> m_ownBoxes;
    MessageBoxes& m_boxes;
    ControlPanel m_panel;
    SongLibrary m_library;
    WindowDrag m_drag;
    std::function<QPoint()> m_cursor;
    QPixmap m_skin;
    int m_knob = 4;
};
