/*
 * Builds the playlist tool window at fixed twip geometry and wires its search field, list and two
 * buttons together. The list and TitleSearch are filled from the same entries, so list row i and
 * search key i describe the same song. Filtering only hides rows and never removes them. Removal
 * deletes a row and its key together, which keeps the two aligned. Play and Remove act only on an
 * entry that is both current and selected.
 */
#include "player/playlistwindow.h"

#include "common/olecolor.h"
#include "common/twips.h"
#include "common/widgets/colours.h"
#include "player/songlibrary.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Makes one of the window's buttons with the shared bold 8.25-point caption font, its object name
// and its geometry; the parent widget owns it.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    button->setFont(font);
    return button;
}

} // namespace

PlaylistWindow::PlaylistWindow(SongLibrary& library, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_library(library) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Sonvela Playlist"));
    // The window deletes itself when it is closed, so no pointer to it may be used after the
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Twips::size(4095, 3435));
    SetBackground(this, OleColorToQColor(qint32(0x80000004)));

    songList = new QListWidget(this);
    songList->setObjectName(QStringLiteral("List1"));
    songList->setGeometry(Twips::rect(120, 480, 3855, 2430));
    QFont listFont(QStringLiteral("VK Sans Serif"));
    listFont.setPointSizeF(8.25);
    songList->setFont(listFont);
    songList->setUniformItemSizes(true);
    SetColour(songList, QPalette::Base, Qt::white);
    SetColour(songList, QPalette::Text, OleColorToQColor(0x00FF0000));
    // The library hands the names over in the list's order.
    const QStringList entries = m_library.entries();
    songList->addItems(entries);
    // matches() looks up keys by row number, so the search must get exactly the names the list
    // got, in the same order.
    m_search.setTitles(entries);

    searchField = new QLineEdit(this);
    searchField->setObjectName(QStringLiteral("search"));
    searchField->setGeometry(Twips::rect(120, 120, 3855, 300));
    searchField->setPlaceholderText(QStringLiteral("Find a song"));
    searchField->setClearButtonEnabled(true);
    // The list's colours, whatever the desktop theme.
    SetColour(searchField, QPalette::Base, Qt::white);
    SetColour(searchField, QPalette::Text, Qt::black);
    SetColour(searchField, QPalette::PlaceholderText, Qt::darkGray);
    searchField->setToolTip(QStringLiteral("Type part of a name; letter case and tone marks do "
                                           "not matter"));
    connect(searchField, &QLineEdit::textChanged, this, &PlaylistWindow::filter);

    removeButton =
        makeButton(this, "Command2", QStringLiteral("Remove"), Twips::rect(1920, 3000, 975, 375));
    playButton =
        makeButton(this, "Command1", QStringLiteral("Play"), Twips::rect(3000, 3000, 975, 375));

    // The list starts without a current entry: nothing looks chosen that is
    // not. Typing goes to the search.
    searchField->setFocus();

    connect(playButton, &QPushButton::clicked, this, &PlaylistWindow::playSelected);
    connect(songList, &QListWidget::itemDoubleClicked, this, &PlaylistWindow::playSelected);
    connect(removeButton, &QPushButton::clicked, this, &PlaylistWindow::removeSelected);
}

void PlaylistWindow::playSelected() {
    // Being current is not enough: an item that is current but not selected plays nothing.
    if (const QListWidgetItem* item = songList->currentItem(); item && item->isSelected())
        m_library.play(item->text());
}

void PlaylistWindow::filter(const QString& query) {
    const QStringList words = TitleSearch::foldedWords(query);
    // Repaints are paused while rows change, so the list redraws once. setRowHidden is called only
    // for rows whose state changes. For example, the query "lam" hides every row whose folded key
    // lacks "lam".
    songList->setUpdatesEnabled(false);
    for (int row = 0; row < songList->count(); ++row) {
        const bool hide = !m_search.matches(row, words);
        if (songList->isRowHidden(row) != hide)
            songList->setRowHidden(row, hide);
    }
    songList->setUpdatesEnabled(true);
    // A song filtered out is no longer chosen.
    if (const QListWidgetItem* item = songList->currentItem(); item && item->isHidden())
        songList->setCurrentItem(nullptr);
}

void PlaylistWindow::removeSelected() {
    QListWidgetItem* item = songList->currentItem();
    if (!item || !item->isSelected())
        return;
    // When the library refuses the removal, both the list and the search keys stay as they are.
    if (!m_library.remove(item->text()))
        return;
    // The key goes first, at the item's row, because the row can no longer be asked once the item
    // is deleted.
    m_search.removeAt(songList->row(item));
    delete item;
    // As after removing a list entry: nothing is selected.
    songList->setCurrentItem(nullptr);
}
