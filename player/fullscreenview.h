#pragma once

#include "player/playerview.h"
#include "player/widgetslot.h"

#include <QFont>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QWidget>

class FittingLabel;
class QScreen;

// The singing view in full screen (`fullScreenView`): a window that fills a
// screen with the background video's picture and shows the two display
// lines on a strip in the text background colour over the video's lower
// part. The strip is opaque: it shows the chosen colour exactly, as the
// window's strip does, reads the same over any picture, and works over a
// picture that is a native window of its own (nothing drawn over one can
// blend with it; the strip then gets a window of its own to lie in front).
//
// enter() lends the view the video widget; leave() puts it back where it
// was (parent, layout slot, geometry, stacking, shown or hidden). The video
// may be null, or destroyed in the meantime: the lines then show on black.
// Presses and double clicks on the video reach the video widget as before.
//
// Esc, F11, Alt+Enter, a double click on the view and closing its window
// ask to leave (leaveRequested); the owner calls leave().
class FullScreenView : public QWidget {
    Q_OBJECT
public:
    explicit FullScreenView(QWidget* parent = nullptr);
    ~FullScreenView() override;

    // The keys that switch full screen on and off: F11 and Alt+Enter.
    static QList<QKeySequence> toggleKeys();

    // Shows the view full screen on `screen` (the primary screen when null)
    // with `video`. Entering again moves the view to `screen`; a different
    // video sends the one it holds home first.
    void enter(QWidget* video, QScreen* screen);
    // Puts the video back and hides the view; nothing when not entered.
    void leave();
    bool isEntered() const { return m_entered; }
    QWidget* video() const { return m_video; }

    // The display lines as the window shows them; colours are 0x00BBGGRR.
    void setLineText(PlayerView::Line line, const QString& text);
    void setLineColor(PlayerView::Line line, qint32 color);
    void setLine(PlayerView::Line line, const QString& text, qint32 color);
    // The window's font; the lines show it scaled as the layout says.
    void setLineFont(const QFont& font);
    void setTextBackground(qint32 color);
    // The band behind the lines, for notes shown over it.
    QWidget* lineStrip() const { return m_strip; }

signals:
    void leaveRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyLayout();
    void raiseStrip();
    FittingLabel* label(PlayerView::Line line) const;

    QWidget* m_strip = nullptr;
    FittingLabel* m_upper = nullptr;
    FittingLabel* m_lower = nullptr;
    QFont m_font;
    QPointer<QWidget> m_video;
    WidgetSlot m_home;
    bool m_entered = false;
};
