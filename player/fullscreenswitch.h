#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class FullScreenView;
class QShortcut;
class QWidget;

// Full screen for the player's window. F11 and Alt+Enter on `window` switch
// to the singing view on the window's screen, lending it `video` (the
// background video's picture; may be null); in the view Esc, F11,
// Alt+Enter, a double click or closing it come back, once the event that
// asked has run, and the window takes the keyboard again. The window itself
// (geometry, panel, children) is left as it is. The view is a window over
// `window`, and stays on top of others when the window does. The switch
// belongs to `window`; deleting it first leaves full screen and takes its
// keys off the window.
//
//     m_fullScreen = new FullScreenSwitch(this, video.videoWidget());
//     m_fullScreen->view().setLineText(PlayerView::Upper, text); // and so on
class FullScreenSwitch : public QObject {
    Q_OBJECT
public:
    FullScreenSwitch(QWidget* window, QWidget* video);
    ~FullScreenSwitch() override;

    // Where the display lines, their font and the text background go too;
    // it lives as long as the switch.
    FullScreenView& view() { return *m_view; }
    bool isFullScreen() const;

public slots:
    void enter();
    void leave();
    void toggle();

signals:
    void fullScreenChanged(bool fullScreen);

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_video;
    QPointer<FullScreenView> m_view;
    QList<QPointer<QShortcut>> m_keys;
};
