#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What the singing page shows and plays: a self-contained HTML file whose
// script shows the song's lines as the player does while the music plays.
struct SingingPageContent {
    struct Line {
        double time = 0; // seconds
        QString text;
    };
    QString title;
    QString author;
    double titleTime = 5; // the title and author line show until then
    QList<Line> lines;
    QString musicAddress; // the <audio> element's address (see MusicAddress)
    QByteArray link;      // the "sonvela:" link that hands the song to the player

    // Display: the player's colours (0x00BBGGRR) and font.
    quint32 active = 0x00FFFFFF;
    quint32 inactive = 0x0000C000;
    quint32 background = 0;
    QString fontFamily;
    bool bold = true;
    bool italic = false;

    QByteArray picture; // the panel picture, a GIF
};

// The page as UTF-8 bytes. Every text goes in escaped for its place (HTML
// text, attribute, script data); the script sets text, never markup.
QByteArray BuildSingingPage(const SingingPageContent& content);

// The page template's panel picture, carried in the library.
QByteArray DefaultPanelPicture();
