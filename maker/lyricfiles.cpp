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

void LyricFiles::importText() {
    const QString file =
        askOpen(QStringLiteral("Text files|*.txt|All files (*.*)|*.*|"), QStringLiteral("txt"));
    if (file.isEmpty())
        return;
    QString error;
    const std::optional<QByteArray> bytes = ReadLyricFile(file, &error);
    if (!bytes)
        return m_editor.messageBoxes().warning(error);
    const std::optional<TextEncoding> encoding =
        m_editor.view().chooseEncoding(file, GuessEncoding(*bytes).encoding, [&](TextEncoding e) {
            return FirstLines(DecodeText(*bytes, e));
        });
    if (encoding)
        m_editor.addWaitingText(DecodeText(*bytes, *encoding));
}

void LyricFiles::importLrc() {
    const QString file =
        askOpen(QStringLiteral("LRC files|*.lrc|All files (*.*)|*.*|"), QStringLiteral("lrc"));
    if (file.isEmpty())
        return;
    QString error;
    const std::optional<QByteArray> bytes = ReadLyricFile(file, &error);
    if (!bytes)
        return m_editor.messageBoxes().warning(error);
    const SongResult read = ReadLrc(*bytes);
    if (!read.song)
        return refuse(file, read.error);
    const StateResult song = StateFromSong(*read.song, m_editor.locale());
    if (!song.state)
        return refuse(file, song.error);
    m_editor.replaceSong(*song.state, QStringLiteral("Import LRC"));
}

void LyricFiles::importKar() {
    const QString file =
        askOpen(QStringLiteral("Karaoke MIDI files|*.kar;*.mid;*.midi|All files (*.*)|*.*|"),
                QStringLiteral("kar"));
    if (file.isEmpty())
        return;
    QString error;
    const std::optional<QByteArray> bytes = ReadLyricFile(file, &error);
    if (!bytes)
        return m_editor.messageBoxes().warning(error);
    const SongResult guessed = ReadKar(*bytes);
    if (!guessed.song)
        return refuse(file, guessed.error);
    const std::optional<TextEncoding> encoding = m_editor.view().chooseEncoding(
        file, guessed.encoding ? guessed.encoding->encoding : TextEncoding::Utf8,
        [&](TextEncoding e) { return SongLines(ReadKar(*bytes, e)); });
    if (!encoding)
        return;
    const SongResult read = ReadKar(*bytes, *encoding);
    if (!read.song)
        return refuse(file, read.error);
    const StateResult song = StateFromSong(*read.song, m_editor.locale());
    if (!song.state)
        return refuse(file, song.error);
    m_editor.replaceSong(*song.state, QStringLiteral("Import karaoke MIDI"));
    m_editor.useMusic(file);
}

void LyricFiles::exportLrc() {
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
    if (error.isEmpty())
        boxes.information(QStringLiteral("The lyrics have been exported to file ") +
                          QDir::toNativeSeparators(file));
    else
        boxes.warning(QStringLiteral("The lyrics could not be exported: ") + error);
}
