#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Sets one colour role of a widget's palette.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// The widget's own background, filled in that colour.
void SetBackground(QWidget* widget, const QColor& colour);
