#pragma once

#include "player/searchfold.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;
class SongLibrary;

// The playlist (`Form1`, "Sonvela Playlist"): the archived songs, Play and
// Remove, and a search field that narrows the list as you type (letter case
// and tone marks aside). It is filled once, when it is made; closing it with
// its close box unloads it.
class PlaylistWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlaylistWindow(SongLibrary& library, QWidget* parent = nullptr);

    // Click of Play and DblClick of the list.
    void playSelected();
    // Click of Remove.
    void removeSelected();
    // Shows only the songs whose names hold every word of `query`.
    void filter(const QString& query);

private:
    QLineEdit* searchField = nullptr;    // search
    QListWidget* songList = nullptr;     // List1
    QPushButton* playButton = nullptr;   // Command1
    QPushButton* removeButton = nullptr; // Command2

    SongLibrary& m_library;
    TitleSearch m_search; // the keys of the list's rows, made once
};
