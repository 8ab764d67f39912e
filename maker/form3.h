#pragma once

#include <QWidget>

// The About window: a fixed tool window whose whole area is one picture.
class Form3 : public QWidget {
    Q_OBJECT
public:
    static const QString kPictureResource;

    explicit Form3(QWidget* parent = nullptr);
};
