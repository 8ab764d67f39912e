/*
 * Implements each EditorView call by storing its argument in a public field or bumping a counter.
 * The two questions are answered from preset fields, so tests can drive the editor without a
 * window and read afterwards what it showed and asked.
 */
#pragma once

#include "maker/editorview.h"

// Test stand-in for the editor window: keeps what the rules last showed
// and counts what they asked for.
class RecordingEditorView : public EditorView {
public:
    void showTitle(const QByteArray& t) override { title = t; }
    void showAuthor(const QByteArray& a) override { author = a; }
    void showSelection(int index) override { selection = index; }
    void showPosition(const QString& text) override { position = text; }
    void showPreviewLine(PreviewLine line, const QString& text,
                         std::optional<quint32> colour) override {
        preview[line] = text;
        // A call without a colour leaves the stored one in place, so a label keeps its last
        // colour.
        if (colour)
            previewColour[line] = *colour;
    }
    QFont previewFont() const override { return font; }
    void setPreviewFont(const QFont& f) override { font = f; }
    void resetControls() override { ++resets; }
    void showMusic() override { ++musicShown; }
    void showEditLineDialog() override { ++editDialogs; }
    // Answers with `encoding` (nothing: cancel), keeping what was asked.
    std::optional<TextEncoding>
    chooseEncoding(const QString& file, TextEncoding guess,
                   const std::function<QString(TextEncoding)>& preview) override {
        // The preview callback runs once with the guess, so tests can check the text the dialog
        // would show.
        encodingAsked = {file, guess, preview ? preview(guess) : QString()};
        return encoding;
    }
    std::optional<TimeShift> askTimeShift(int selected) override {
        // Records the row the question was asked for and returns the preset shift.
        shiftAskedFor = selected;
        return shift;
    }

    QByteArray title;
    QByteArray author;
    int selection = -1;
    QString position;
    // Indexed by the PreviewLine passed to showPreviewLine.
    QString preview[2];
    quint32 previewColour[2] = {0, 0};
    QFont font;
    int resets = 0;
    int musicShown = 0;
    int editDialogs = 0;
    struct EncodingQuestion {
        QString file;
        TextEncoding guess = TextEncoding::Utf8;
        QString preview;
    };
    std::optional<EncodingQuestion> encodingAsked;
    std::optional<TextEncoding> encoding;
    std::optional<int> shiftAskedFor;
    std::optional<TimeShift> shift;
};
