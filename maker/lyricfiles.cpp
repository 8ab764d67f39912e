/*
 * Each import asks for a file through the editor's CommonDialog and reads its bytes. It then
 * either hands decoded text to the editor as waiting lines, or turns a parsed song into editor
 * state that replaces the song. Text and karaoke imports go through the view's encoding chooser,
 * which gets a preview function it can call for each encoding it offers. Failures reach the author
 * as warnings through the editor's MessageBoxes, and cancelling at any dialog stops quietly.
 */
#include "maker/lyricfiles.h"

#include "common/dialogs/commondialog.h"
#include "common/dialogs/messageboxes.h"
#include "lyricformats/encodingguess.h"
#include "lyricformats/karformat.h"
#include "lyricformats/lrcformat.h"
#include "lyricformats/songfiles.h"
#include "lyricformats/textlines.h"
#include "maker/songconversion.h"
#include "maker/songeditor.h"

#include <QDir>

namespace {

constexpr int kPreviewLines = 8;

// Preview for the encoding chooser: up to kPreviewLines non-blank lines, trimmed; blank lines do
// not count toward the limit.
QString FirstLines(QStringView text) {
    const QList<QStringView> lines = SplitLines(text);
    QStringList shown;
    for (QStringView line : lines) {
        if (shown.size() == kPreviewLines)
            break;
        if (!line.trimmed().isEmpty())
            shown.append(line.trimmed().toString());
    }
    return shown.join(u'\n');
}

// Preview of a parsed song: the read error when parsing failed, otherwise the texts of its first
// lines, up to kPreviewLines.
QString SongLines(const SongResult& read) {
    if (!read.song)
        return read.error;
    QStringList shown;
    for (const LyricLine& line :
         read.song->lines.first(qMin(read.song->lines.size(), kPreviewLines)))
        shown.append(line.text);
    return shown.join(u'\n');
}

} // namespace

QString LyricFiles::askOpen(const QString& filter, const QString& extension) {
    CommonDialog& cd = m_editor.dialog();
    cd.setFileDialog(filter, 1, extension, CommonDialog::OpenExistingFile,
                     QStringLiteral("Select the source file "));
    return cd.ShowOpen() ? cd.FileName : QString();
}

void LyricFiles::refuse(const QString& file, const QString& why) {
    m_editor.messageBoxes().warning(Quoted(QDir::toNativeSeparators(file)) +
                                    QStringLiteral(" was not imported: ") + why);
}

std::optional<LyricFiles::ReadFile> LyricFiles::askAndRead(const QString& filter,
                                                           const QString& extension) {
    const QString file = askOpen(filter, extension);
    if (file.isEmpty())
        return std::nullopt;
    QString error;
    std::optional<QByteArray> bytes = ReadLyricFile(file, &error);
    if (!bytes) {
        m_editor.messageBoxes().warning(error);
        return std::nullopt;
    }
    return ReadFile{file, std::move(*bytes)};
}

// Two stages can refuse, the parse itself and StateFromSong's conversion; the editor's song
// changes only when both give a result.
bool LyricFiles::replaceSong(const QString& file, const SongResult& read, const QString& what) {
    if (!read.song) {
        refuse(file, read.error);
        return false;
    }
    const StateResult song = StateFromSong(*read.song, m_editor.locale());
    if (!song.state) {
        refuse(file, song.error);
        return false;
    }
    m_editor.replaceSong(*song.state, what);
    return true;
}

void LyricFiles::importText() {
    const std::optional<ReadFile> read =
        askAndRead(QStringLiteral("Text files|*.txt|All files (*.*)|*.*|"), QStringLiteral("txt"));
    if (!read)
        return;
    const QByteArray& bytes = read->bytes;
    // The guessed encoding is offered first, and the preview decodes the whole file again for each
    // encoding shown. When no encoding is chosen, nothing is added.
    const std::optional<TextEncoding> encoding = m_editor.view().chooseEncoding(
        read->file, GuessEncoding(bytes).encoding,
        [&](TextEncoding e) { return FirstLines(DecodeText(bytes, e)); });
    if (encoding)
        m_editor.addWaitingText(DecodeText(bytes, *encoding));
}

void LyricFiles::importLrc() {
    const std::optional<ReadFile> read =
        askAndRead(QStringLiteral("LRC files|*.lrc|All files (*.*)|*.*|"), QStringLiteral("lrc"));
    if (read)
        replaceSong(read->file, ReadLrc(read->bytes), QStringLiteral("Import LRC"));
}

void LyricFiles::importKar() {
    const std::optional<ReadFile> read =
        askAndRead(QStringLiteral("Karaoke MIDI files|*.kar;*.mid;*.midi|All files (*.*)|*.*|"),
                   QStringLiteral("kar"));
    if (!read)
        return;
    const QByteArray& bytes = read->bytes;
    // A first read in the reader's default encoding checks that the file holds a song and supplies
    // the encoding guess, or UTF-8 when there is none; the file is read again in the chosen
    // encoding.
    const SongResult guessed = ReadKar(bytes);
    if (!guessed.song)
        return refuse(read->file, guessed.error);
    const std::optional<TextEncoding> encoding = m_editor.view().chooseEncoding(
        read->file, guessed.encoding ? guessed.encoding->encoding : TextEncoding::Utf8,
        [&](TextEncoding e) { return SongLines(ReadKar(bytes, e)); });
    // The file becomes the music only when its song did replace the editor's.
    if (encoding &&
        replaceSong(read->file, ReadKar(bytes, *encoding), QStringLiteral("Import karaoke MIDI")))
        m_editor.useMusic(read->file);
}

void LyricFiles::exportLrc() {
    // Export stops here, before any dialog opens, unless acceptWaitingLeftOut agrees.
    if (!m_editor.acceptWaitingLeftOut(QStringLiteral("Export")))
        return;
    CommonDialog& cd = m_editor.dialog();
    cd.setFileDialog(QStringLiteral("LRC files|*.lrc"), 1, QStringLiteral("lrc"),
                     CommonDialog::SaveWithPrompt, QStringLiteral("Select the destination file "),
                     m_editor.suggestedFileName(QStringLiteral(".lrc")));
    const QString file = cd.ShowSave() ? cd.FileName : QString();
    if (file.isEmpty())
        return;
    const QString error =
        SaveSong(file, SongFromState(m_editor.state(), m_editor.locale()), m_editor.locale());
    MessageBoxes& boxes = m_editor.messageBoxes();
    // SaveSong returns an empty text on success and the error text otherwise.
    if (error.isEmpty())
        boxes.information(QStringLiteral("The lyrics have been exported to file ") +
                          QDir::toNativeSeparators(file));
    else
        boxes.warning(QStringLiteral("The lyrics could not be exported: ") + error);
}
