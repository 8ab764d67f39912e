#pragma once

#include <QWidget>

// The About window: a fixed tool window whose whole area is one picture.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    static const QString kPictureResource;

    explicit AboutWindow(QWidget* parent = nullptr);
};
