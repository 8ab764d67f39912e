/*
 * Shows a note in a small label at the strip's right end, vertically centred, and hides it by a
 * single-shot timer; each showNote resizes the label to the text, raises it and restarts the
 * timer.
 */
#include "player/noticelabel.h"

#include <algorithm>

namespace {
constexpr int Height = 20;   // pixels
constexpr int Padding = 8;   // left and right of the text
constexpr int EdgeSpace = 4; // from the strip's edges
} // namespace

NoticeLabel::NoticeLabel(QWidget* strip) : FittingLabel(strip) {
    setObjectName(QStringLiteral("notice"));
    setAlignment(Qt::AlignCenter);
    // Clicks pass through to the strip beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The skin's colours, whatever the desktop theme and text background.
    setStyleSheet(QStringLiteral("QLabel { color: #eef0ff; background: #131a44;"
                                 " border: 1px solid #ffae45; border-radius: 4px;"
                                 " padding: 0 %1px; }")
                      .arg(Padding));
    QFont noteFont = font();
    noteFont.setPixelSize(12);
    noteFont.setBold(true);
    setFont(noteFont);
    hide();
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

int NoticeLabel::shownForMs(const QString& text) {
    // A 5-character note gives 1300 ms, raised to 2000; 100 characters give 7000; above 150
    // characters the time stays at 10000.
    return std::clamp(1000 + 60 * int(text.size()), 2000, 10000);
}

void NoticeLabel::showNote(const QString& text) {
    setText(text);
    const QWidget* strip = parentWidget();
    const int wanted = fontMetrics().horizontalAdvance(text) + 2 * Padding + 4;
    const int width = std::min(wanted, strip->width() - 2 * EdgeSpace);
    // For a strip 400 by 30 and a width of 100, x is 296 and y is 5.
    setGeometry(strip->width() - EdgeSpace - width, (strip->height() - Height) / 2, width, Height);
    raise();
    show();
    m_hideTimer.start(shownForMs(text));
}
