#pragma once

#include "suite/snippetpage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The song of a "sonvela:" link (see webpage/sonvelalink.h), in the form
// the drop file takes: a file: URL of this computer becomes its path, and a
// relative path is read in `baseFolder` when one is given (else, as in a
// page, in the player's folder).
PageReadResult SongFromLink(QByteArrayView link, const QString& baseFolder = QString());

// The song of a page: the song control's parameters of the snippet, else
// the page's first sonvela: link (a singing page's "Sing in Sonvela"), its
// relative music read in `pageFolder`. Linear in the size of the page.
PageReadResult SongFromPage(const QByteArray& page, const QString& pageFolder = QString());
