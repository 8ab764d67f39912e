#include "player/fullscreenview.h"

#include "common/olecolor.h"
#include "common/widgets/colours.h"
#include "common/widgets/fittinglabel.h"
#include "player/fullscreenlayout.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

FittingLabel* MakeLine(QWidget* strip, const char* name) {
    auto* line = new FittingLabel(strip);
    line->setObjectName(QLatin1String(name));
    line->setAlignment(Qt::AlignCenter);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetColour(line, QPalette::WindowText, Qt::white);
    return line;
}

// Whether the picture holds a window of its own (a video sink's native
// window would): a widget over it must then be one too. Qt sees to that for
// native widgets, not for embedded windows. A painted picture stays as it is.
bool HoldsWindow(QWidget* video) {
    QList<QWidget*> widgets = video->findChildren<QWidget*>();
    widgets << video;
    return std::any_of(widgets.cbegin(), widgets.cend(),
                       [](const QWidget* widget) { return widget->inherits("QWindowContainer"); });
}

} // namespace

FullScreenView::FullScreenView(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("fullScreenView"));
    setWindowTitle(QStringLiteral("Sonvela"));
    SetBackground(this, Qt::black);

    m_strip = new QWidget(this);
    m_strip->setObjectName(QStringLiteral("fullScreenStrip"));
    SetBackground(m_strip, Qt::black);
    m_upper = MakeLine(m_strip, "fullScreenLine1");
    m_lower = MakeLine(m_strip, "fullScreenLine2");

    QList<QKeySequence> keys = toggleKeys();
    keys << QKeySequence(Qt::Key_Escape);
    for (const QKeySequence& key : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, this,
                &FullScreenView::leaveRequested);
    applyLayout();
}

FullScreenView::~FullScreenView() {
    leave();
}

QList<QKeySequence> FullScreenView::toggleKeys() {
    return {QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Return),
            QKeySequence(Qt::ALT | Qt::Key_Enter)};
}

void FullScreenView::enter(QWidget* video, QScreen* screen) {
    // The view cannot hold a widget it lies in.
    for (QWidget* holder = this; video && holder; holder = holder->parentWidget())
        if (holder == video)
            video = nullptr;
    if (m_entered && video != m_video) {
        if (m_video)
            m_video->removeEventFilter(this);
        m_home.restore();
        m_home = WidgetSlot();
        m_video = nullptr;
    }
    if (video && video != m_video) {
        m_home = WidgetSlot(video);
        m_video = video;
        video->installEventFilter(this);
        if (HoldsWindow(video))
            m_strip->setAttribute(Qt::WA_NativeWindow);
        video->setParent(this);
        video->show();
        m_strip->raise();
    }
    m_entered = true;

    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen && screen != this->screen() && isFullScreen())
        showNormal();
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    applyLayout();
    showFullScreen();
    // A window the video holds goes on top of its new parent's once the
    // events of its move have run; the strip goes in front again after them.
    raiseStrip();
    QTimer::singleShot(0, this, &FullScreenView::raiseStrip);
    raise();
    activateWindow();
}

void FullScreenView::leave() {
    if (!m_entered)
        return;
    m_entered = false;
    if (m_video)
        m_video->removeEventFilter(this);
    m_video = nullptr;
    m_home.restore();
    m_home = WidgetSlot();
    hide();
}

// QWidget::raise() leaves a widget alone that Qt already has on top; the
// window of its own is raised here whatever Qt thinks.
void FullScreenView::raiseStrip() {
    m_strip->raise();
    if (m_strip->internalWinId())
        if (QWindow* handle = m_strip->windowHandle())
            handle->raise();
}

FittingLabel* FullScreenView::label(PlayerView::Line line) const {
    return line == PlayerView::Upper ? m_upper : m_lower;
}

void FullScreenView::setLineText(PlayerView::Line line, const QString& text) {
    label(line)->setText(text);
}

void FullScreenView::setLineColor(PlayerView::Line line, qint32 color) {
    SetColour(label(line), QPalette::WindowText, OleColorToQColor(color));
}

void FullScreenView::setLine(PlayerView::Line line, const QString& text, qint32 color) {
    setLineText(line, text);
    setLineColor(line, color);
}

void FullScreenView::setLineFont(const QFont& font) {
    m_font = font;
    applyLayout();
}

void FullScreenView::setTextBackground(qint32 color) {
    SetBackground(m_strip, OleColorToQColor(color));
}

void FullScreenView::applyLayout() {
    const FullScreenLayout layout = FullScreenLayout::forScreen(size());
    if (m_video)
        m_video->setGeometry(rect());
    m_strip->setGeometry(layout.strip);
    m_upper->setGeometry(layout.upper);
    m_lower->setGeometry(layout.lower);
    const QFont font = ScaledFont(m_font, layout.scale);
    m_upper->setFont(font);
    m_lower->setFont(font);
}

void FullScreenView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyLayout();
}

// Double clicks on the video come here only when the video ignores them;
// the filter has seen them already.
void FullScreenView::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget* under = childAt(event->position().toPoint());
    if (m_video && under && (under == m_video || m_video->isAncestorOf(under)))
        return;
    emit leaveRequested();
}

void FullScreenView::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit leaveRequested();
}

bool FullScreenView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_video)
        emit leaveRequested();
    return QWidget::eventFilter(watched, event);
}
