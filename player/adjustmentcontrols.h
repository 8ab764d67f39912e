#pragma once

#include "player/soundadjustments.h"

#include <QKeySequence>
#include <QList>
#include <QObject>

class ClickImage;
class QLabel;
class QWidget;

// The adjustments on the control panel: steppers for key, tempo and lyric
// sync with their values, and the voice toggle; and their keyboard
// shortcuts on a window. Each widget keeps an English object name (keyDown,
// keyValue, voiceRemoval ...).
class AdjustmentControls : public QObject {
    Q_OBJECT
public:
    AdjustmentControls(SoundAdjustments& adjustments, QWidget* panel);

    // Adds the shortcuts to `window`; they act wherever its focus is.
    void addShortcutsTo(QWidget* window);

    // The keys of a step, the first one as the tooltips name it.
    static QList<QKeySequence> shortcuts(SoundAdjustments::Step step);

private:
    void refresh();

    SoundAdjustments& m_adjustments;
    QLabel* m_keyValue = nullptr;
    QLabel* m_tempoValue = nullptr;
    QLabel* m_offsetValue = nullptr;
    ClickImage* m_voice = nullptr;
};
