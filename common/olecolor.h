#pragma once

#include <QColor>
#include <QtGlobal>

// Colours are 32-bit values 0x00BBGGRR; 0x80000000 + n names system colour n,
// which has the fixed value of the Windows standard colour scheme whatever
// the desktop's theme.
QColor OleColorToQColor(qint32 color);
