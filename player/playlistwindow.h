#pragma once

#include <QWidget>

class QListWidget;
class QPushButton;
class SongLibrary;

// The playlist (`Form1`, "Sonvela Playlist"): the archived songs, Play and
// Remove. It is filled once, when it is made; closing it with its close box
// unloads it.
class PlaylistWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlaylistWindow(SongLibrary& library, QWidget* parent = nullptr);

    // Click of Play and DblClick of the list.
    void playSelected();
    // Click of Remove.
    void removeSelected();

private:
    QListWidget* songList = nullptr;     // List1
    QPushButton* playButton = nullptr;   // Command1
    QPushButton* removeButton = nullptr; // Command2

    SongLibrary& m_library;
};
