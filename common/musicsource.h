#pragma once

#include <QString>

// Whether a music value from a page, a drop file or the archive may reach
// the media engine. Allowed: the empty value (no music), a local path or
// file: URL that names a regular file or nothing yet (missing music reads as
// stopped), or an
// http/https URL whose host is not this machine. Everything else (devices,
// pipes, folders, other schemes, loopback hosts) is refused.
struct MusicSourceVerdict {
    bool allowed = false;
    // Why it was refused, in words a singer can read; empty when allowed.
    QString reason;
};

// A relative path is looked up in `baseFolder`, or in the working folder
// when that is empty.
MusicSourceVerdict CheckMusicSource(const QString& value, const QString& baseFolder = QString());
