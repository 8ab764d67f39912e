#pragma once

#include <QFont>
#include <QString>

class QLabel;

// A font as the forms name it: family, size in points, weight.
QFont DesignFont(const QString& family, double points, bool bold = false);

// The forms' own font, "MS Sans Serif" 8.25. Where that family is missing
// a narrow sans stands in, so the captions fit the boxes laid out for it.
QFont WindowFont();

// Shrinks a caption's font until its text fits the label's width.
void ShrinkToFit(QLabel* label);
