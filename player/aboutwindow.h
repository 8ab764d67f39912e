#pragma once

#include <QWidget>

class QLabel;

// The about box (`frmAbout`): a fixed tool window with the player's picture,
// name and version. It does nothing else; its close box closes it.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    static const char* const Version;

private:
    QLabel* picture = nullptr;      // picIcon
    QLabel* titleLabel = nullptr;   // lblTitle
    QLabel* versionLabel = nullptr; // lblVersion
};
