#pragma once

#include "common/widgets/fittinglabel.h"

#include <QTimer>

// A short note over the right end of the display strip ("Key +2") that goes
// away by itself. A new note replaces the one shown and starts its time
// afresh; a note too long for the strip is drawn smaller.
class NoticeLabel : public FittingLabel {
    Q_OBJECT
public:
    explicit NoticeLabel(QWidget* strip);

    void showNote(const QString& text);

    // How long a note stays: long enough to read it.
    static int shownForMs(const QString& text);
    const QTimer& hideTimer() const { return m_hideTimer; }

private:
    QTimer m_hideTimer;
};
