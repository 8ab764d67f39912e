#include "player/playlistwindow.h"

#include "common/olecolor.h"
#include "common/twips.h"
#include "common/widgets/colours.h"
#include "player/songlibrary.h"

#include <QListWidget>
#include <QPushButton>

namespace {

QPushButton* makeButton(QWidget* parent, const QString& caption, const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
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
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Twips::size(4095, 3435));
    SetBackground(this, OleColorToQColor(qint32(0x80000004)));

    List1 = new QListWidget(this);
    List1->setGeometry(Twips::rect(120, 120, 3855, 2790));
    QFont listFont(QStringLiteral("VK Sans Serif"));
    listFont.setPointSizeF(8.25);
    List1->setFont(listFont);
    SetColour(List1, QPalette::Base, Qt::white);
    SetColour(List1, QPalette::Text, OleColorToQColor(0x00FF0000));
    // The library hands the names over in the list's order.
    List1->addItems(m_library.entries());

    Command2 = makeButton(this, QStringLiteral("Remove"), Twips::rect(1920, 3000, 975, 375));
    Command1 = makeButton(this, QStringLiteral("Play"), Twips::rect(3000, 3000, 975, 375));

    // The list starts without a current entry: nothing looks chosen that is not.
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &PlaylistWindow::playSelected);
    connect(List1, &QListWidget::itemDoubleClicked, this, &PlaylistWindow::playSelected);
    connect(Command2, &QPushButton::clicked, this, &PlaylistWindow::removeSelected);
}

void PlaylistWindow::playSelected() {
    if (const QListWidgetItem* item = List1->currentItem(); item && item->isSelected())
        m_library.play(item->text());
}

void PlaylistWindow::removeSelected() {
    QListWidgetItem* item = List1->currentItem();
    if (!item || !item->isSelected())
        return;
    if (!m_library.remove(item->text()))
        return;
    delete item;
    // As after removing a list entry: nothing is selected.
    List1->setCurrentItem(nullptr);
}
