#pragma once

#include "lyricformats/songresult.h"

#include <QByteArray>
#include <QString>
#include <optional>

class SongEditor;

// The lyric files the timing editor reads and writes beside its own song
// files: plain lyric text, LRC and karaoke MIDI in, LRC out. Every import
// is one change the author can undo.
class LyricFiles {
public:
    explicit LyricFiles(SongEditor& editor) : m_editor(editor) {}

    // Text lines wait below the timed ones; the author confirms the
    // encoding the text is read in.
    void importText();
    // The LRC file's song replaces this one.
    void importLrc();
    // The karaoke MIDI file's song replaces this one, and the file becomes
    // its music; the author confirms the encoding of its lyrics.
    void importKar();
    // The title, author line and timed lines as a UTF-8 LRC file.
    void exportLrc();

private:
    struct ReadFile {
        QString file;
        QByteArray bytes;
    };
    // Asks for a file to read; empty when cancelled.
    QString askOpen(const QString& filter, const QString& extension);
    // Asks for a file and reads it; nothing when cancelled or unreadable
    // (the author is told).
    std::optional<ReadFile> askAndRead(const QString& filter, const QString& extension);
    // The read song replaces the editor's, as `what`; false when it cannot
    // (the author is told why).
    bool replaceSong(const QString& file, const SongResult& read, const QString& what);
    void refuse(const QString& file, const QString& why);

    SongEditor& m_editor;
};
