#pragma once

#include "lyricformats/encodingguess.h"
#include "lyricformats/song.h"

#include <QByteArray>
#include <QString>
#include <optional>

// A song read from a file's bytes, or why it could not be.
struct SongResult {
    std::optional<Song> song;
    QString error; // set when `song` is empty
    // How the text was read, for the formats that carry text in some
    // encoding (plain text, LRC, KAR); confidence 1 when it was chosen.
    std::optional<EncodingGuess> encoding;
};

// A file's bytes written from a song, or why they could not be.
struct BytesResult {
    std::optional<QByteArray> bytes;
    QString error; // set when `bytes` is empty
};
