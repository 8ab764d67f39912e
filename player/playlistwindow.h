#pragma once

#include <QWidget>

class QListWidget;
class QPushButton;
class SongLibrary;

// The playlist `Form1` ("Sonvela Playlist"): the archived songs, Play and
// Remove. It is filled once, when it is made; closing it with its close box
// unloads it.
class PlaylistWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlaylistWindow(SongLibrary& library, QWidget* parent = nullptr);

    // Click of `Command1` and DblClick of `List1`.
    void playSelected();
    // Click of `Command2`.
    void removeSelected();

    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr; // Play
    QPushButton* Command2 = nullptr; // Remove

private:
    SongLibrary& m_library;
};
