#pragma once

#include "lyricformats/textencoding.h"
#include "maker/timeshift.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <functional>
#include <optional>

// What the timing editor's rules show on, and ask of, the editor window
// `Form1`. The window implements it with its controls; tests record it.
class EditorView {
public:
    enum PreviewLine { Dong1 = 0, Dong2 = 1 };

    virtual ~EditorView() = default;
    // The text boxes `tenbai` and `nguoilam` (TCVN3 bytes).
    virtual void showTitle(const QByteArray& title) = 0;
    virtual void showAuthor(const QByteArray& author) = 0;
    // The selected line of `loi`; -1 for none.
    virtual void showSelection(int index) = 0;
    // `Label4`: the playing position.
    virtual void showPosition(const QString& text) = 0;
    // A preview label; its colour (0x00BBGGRR or a system colour) changes
    // only when one is given.
    virtual void showPreviewLine(PreviewLine line, const QString& text,
                                 std::optional<quint32> colour) = 0;
    // The font of `dong1`, and a font for both preview labels.
    virtual QFont previewFont() const = 0;
    virtual void setPreviewFont(const QFont& font) = 0;
    // The controls return to their design state: the typing box `loi1`
    // empty, the preview labels in their first font and colours.
    virtual void resetControls() = 0;
    // The music in the player changed.
    virtual void showMusic() = 0;
    // Shows the edit-line dialog for the selected line.
    virtual void showEditLineDialog() = 0;
    // Asks which encoding the text of `file` is in, starting from `guess`;
    // `preview` gives its first lines read in an encoding. Nothing when
    // the author cancels.
    virtual std::optional<TextEncoding>
    chooseEncoding(const QString& file, TextEncoding guess,
                   const std::function<QString(TextEncoding)>& preview) = 0;
    // Asks how far to move which lines; `selected` is the selected timed
    // line (-1 for none). Nothing when the author cancels.
    virtual std::optional<TimeShift> askTimeShift(int selected) = 0;
};
