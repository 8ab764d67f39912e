#pragma once

#include "playercore.h"
#include "playerview.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

class ClickImage;
class MediaPlayer;
class QLabel;
class QLineEdit;
class QListWidget;

// The player's window `main`: a borderless window with the video frame,
// the display strip and the (hidden) control panel. Layout and events only;
// the rules live in PlayerCore.
class MainWindow : public QWidget, public PlayerView {
    Q_OBJECT
public:
    MainWindow(const QString& programFolder, MediaPlayer& music, MediaPlayer& video,
               QWidget* parent = nullptr);

    PlayerCore& core() { return m_core; }
    // Initialize and Load of `main`.
    void start();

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

    // Controls, by their design names.
    QLabel* Image1 = nullptr;    // title bar
    QWidget* Picture1 = nullptr; // video frame
    QWidget* Picture4 = nullptr; // video box
    QWidget* Picture3 = nullptr; // display strip
    QLabel* dong1 = nullptr;
    QLabel* dong2 = nullptr;
    ClickImage* Image2 = nullptr; // close image
    QLabel* Image3 = nullptr;     // pressed look of the close image
    QWidget* Picture2 = nullptr;  // control panel
    QLabel* Label1 = nullptr;     // song title on the panel
    QLabel* Label3 = nullptr;     // playing time
    QWidget* Picture7 = nullptr;  // level bar
    QLabel* Picture8 = nullptr;   // animation box
    QLineEdit* tenbai = nullptr;
    QLineEdit* nguoilam = nullptr;
    QListWidget* loi = nullptr;
    QList<QPixmap> nhay; // the five animation pictures

signals:
    // The close image was released: settings are saved, the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildVideoFrame(MediaPlayer& video);
    void buildPanel();
    QLabel* displayLabel(Line line) const { return line == Dong1 ? dong1 : dong2; }

    PlayerCore m_core;
};
