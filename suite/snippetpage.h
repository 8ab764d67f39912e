#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The song a web page hands to the web page song control: the object
// `UserControl12` of the control's class and its two parameters, decoded
// as a browser hands them over (character references resolved, the page's
// 8-bit bytes kept). Reading is linear in the size of the page.
struct PageSong {
    QByteArray music;  // music path or URL
    QByteArray record; // escaped song record
};

struct PageReadResult {
    std::optional<PageSong> song;
    QString error; // set when `song` is empty
};

PageReadResult ReadSnippetPage(const QByteArray& page);
