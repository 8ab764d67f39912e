#pragma once

#include <QColor>
#include <QtGlobal>

// Colours are 32-bit values 0x00BBGGRR; 0x80000000 + n names system colour n.
QColor OleColorToQColor(qint32 color);
