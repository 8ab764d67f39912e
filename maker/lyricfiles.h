#pragma once

#include <QString>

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
    // Asks for a file to read; empty when cancelled.
    QString askOpen(const QString& filter, const QString& extension);
    void refuse(const QString& file, const QString& why);

    SongEditor& m_editor;
};
