#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The "sonvela:" link that hands a song to the player, as a web page song
// control would:
//
//     sonvela:?nhacnen=<music>&loibaihat=<record>
//
// <music> is the music's path or URL (UTF-8) and <record> the escaped song
// record (its TCVN3 bytes as they are), each percent-encoded: every byte
// but A-Z a-z 0-9 - . _ ~ as %XX. "//" after the colon, parameters in any
// order and parameters of other names are allowed; "+" is a plus sign.
QByteArray BuildSonvelaLink(const QString& music, const QByteArray& escapedRecord);

// True when `text` starts with the scheme "sonvela:" (any letter case).
bool IsSonvelaLink(QByteArrayView text);

struct SonvelaLink {
    QString music;     // as the link carries it
    QByteArray record; // the escaped song record's bytes
};

struct SonvelaLinkResult {
    std::optional<SonvelaLink> link;
    QString error; // set when `link` is empty
};

// Reads a link; refused when it is no sonvela: link, lacks either
// parameter, names one twice, or holds a broken escape (%G1, a trailing %)
// or music that is not UTF-8. Linear in the link's length.
SonvelaLinkResult ParseSonvelaLink(QByteArrayView link);
