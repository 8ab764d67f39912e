#pragma once

#include <QWidget>

class QLabel;

// The about box `frmAbout`: a fixed tool window with the player's picture,
// name and version. It does nothing else; its close box closes it.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;

    static const char* const Version;
};
