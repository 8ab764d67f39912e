#pragma once

#include <QLabel>

// A label that shows its text as the characters it holds, never as markup:
// for text from a song, a page, a file name or a path.
class PlainLabel : public QLabel {
    Q_OBJECT
public:
    explicit PlainLabel(QWidget* parent = nullptr, Qt::WindowFlags f = {});
    explicit PlainLabel(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags f = {});
};
