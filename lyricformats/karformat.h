#pragma once

#include "lyricformats/songresult.h"

#include <QByteArrayView>
#include <optional>

// A karaoke MIDI file (.kar: a Standard MIDI File of type 0 or 1 with
// lyric events, read as CollectKarLyrics says). The title is the first
// "@T" header (else the first track's name), the author line the further
// "@T" headers joined with " - ". Each line starts at its first
// syllable's time, through the tempo changes of every track, to the
// millisecond. The text is read in `encoding`, else in the one guessed
// from all of it. Refused: what ReadMidiMetaEvents refuses, and a file
// without lyrics. The song's music is the file itself: the caller names it.
SongResult ReadKar(QByteArrayView bytes, std::optional<TextEncoding> encoding = {});
