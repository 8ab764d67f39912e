#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class PlayerCore;
class QWidget;

// Left and Right move the music 5 s back and on, Home to its start; the
// keys act wherever the window's focus is.
void AddSeekShortcuts(PlayerCore& core, QWidget* window);

// The keys, in the order back, on, start.
QList<QKeySequence> SeekKeys();

// "Playing time (Left / Right: 5 s back / on, Home: start)", in the
// desktop's key names.
QString SeekToolTip();
