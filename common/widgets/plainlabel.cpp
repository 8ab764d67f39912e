/*
 * Both constructors set the plain-text format before any text, so setText never interprets markup.
 */
#include "common/widgets/plainlabel.h"

PlainLabel::PlainLabel(QWidget* parent, Qt::WindowFlags f) : QLabel(parent, f) {
    setTextFormat(Qt::PlainText);
}

PlainLabel::PlainLabel(const QString& text, QWidget* parent, Qt::WindowFlags f)
    : QLabel(parent, f) {
    setTextFormat(Qt::PlainText);
    setText(text);
}
