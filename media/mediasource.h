#pragma once

#include <QString>
#include <QUrl>

// What a URL put may open: a regular, non-empty local file named by a path
// (relative to the working folder) or a file: URL, or an http/https URL with
// a host. Anything else (another scheme, a folder, a device, a FIFO, a
// kernel file) gives an empty URL and must never reach the media engine.
// Nothing is opened here.
QUrl openableMediaUrl(const QString& text);
