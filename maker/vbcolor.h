#pragma once

#include <QColor>
#include <QtGlobal>

// A design colour: 0x00BBGGRR, or 0x80000000 + n for system colour n,
// which is taken from the application's palette.
QColor VbColor(quint32 value);
