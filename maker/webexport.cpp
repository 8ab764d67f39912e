/*
 * Turns the editor's song into web output. exportHtml and preview call applySaveDefaults, build
 * the snippet from the editor's music path, title, author and lines, write it to a file and put
 * the template picture beside it; preview then opens the page through the opener.
 * exportSingingPage instead converts the editor state to a song and hands it to WriteSingingPage,
 * and it needs a music file that is not MIDI. viewReadme only opens the readme. The opener is the
 * desktop's by default and can be replaced with setOpener.
 */
#include "maker/webexport.h"

#include "common/dialogs/commondialog.h"
#include "common/dialogs/messageboxes.h"
#include "common/fileutil.h"
#include "common/platform.h"
#include "common/resourcefile.h"
#include "common/wholefile.h"
#include "maker/songconversion.h"
#include "maker/songeditor.h"
#include "maker/songfile.h"
#include "suite/websnippet.h"
#include "webpage/pagewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QString WebExport::kTemplateResource = QStringLiteral(":/maker/template.gif");

namespace {

const QString kTemplateName = QStringLiteral("template.gif");

QString NoOpenerAdvice() {
    return QStringLiteral(" This computer has no program set up to open web pages; open the "
                          "file in your web browser.");
}

} // namespace

// m_programFolder is declared before m_dataFolder, so it is already set when an empty dataFolder
// falls back to it.
WebExport::WebExport(SongEditor& editor, QString programFolder, QString dataFolder)
    : m_editor(editor), m_programFolder(std::move(programFolder)),
      m_dataFolder(dataFolder.isEmpty() ? m_programFolder : std::move(dataFolder)),
      m_open(&Platform::openWithDesktop) {}

bool WebExport::acceptNoMusic() {
    // With music imported, the author is never asked.
    if (!m_editor.musicPath().isEmpty())
        return true;
    return m_editor.messageBoxes().question(
               QStringLiteral("No music file has been imported, so the page will play no "
                              "music. Make the page all the same?"),
               false) == MessageBoxes::Answer::Yes;
}

QByteArray WebExport::snippet() const {
    // The music path in the 8-bit form the player reads it back from.
    return BuildWebSnippet(m_editor.musicPath().toLocal8Bit(), m_editor.title(), m_editor.author(),
                           m_editor.lineList().lines());
}

void WebExport::exportHtml() {
    if (!acceptNoMusic())
        return;
    // Runs before the snippet is built, so the snippet holds whatever defaults it fills in.
    m_editor.applySaveDefaults();
    const QByteArray page = snippet();

    CommonDialog& cd = m_editor.dialog();
    cd.setFileDialog(QStringLiteral("HTML files|*.htm"), 1, QStringLiteral("htm"),
                     CommonDialog::SaveWithPrompt, QStringLiteral("Select the destination file "));
    cd.ShowSave();
    const QString filename = cd.FileName;
    // An empty name means the dialog was cancelled, and nothing is written.
    if (filename.isEmpty())
        return;

    // ReportSaved tells the author either way; the picture is only written after the page
    // succeeds.
    const bool written = WriteWholeFile(filename, page);
    ReportSaved(m_editor.messageBoxes(), filename, written);
    if (!written)
        return;
    // Beside the page, where its background reference looks; a picture
    // that can't be written only leaves the panel without its background.
    const QString folder = QFileInfo(QDir::fromNativeSeparators(filename)).absolutePath();
    SaveResourceToFile(JoinPath(folder, kTemplateName), kTemplateResource);
}

void WebExport::preview() {
    if (!acceptNoMusic())
        return;
    m_editor.applySaveDefaults();
    // The fixed name means each preview overwrites the one before.
    const QString page = JoinPath(m_dataFolder, QStringLiteral("preview.htm"));
    if (!WriteWholeFile(page, snippet())) {
        // An older preview must not be shown as this one.
        m_editor.messageBoxes().warning(
            QStringLiteral("The preview could not be written to file ") +
            QDir::toNativeSeparators(page));
        return;
    }
    // The picture's result is not checked; the page is opened either way.
    SaveResourceToFile(JoinPath(m_dataFolder, kTemplateName), kTemplateResource);
    if (!m_open(page))
        m_editor.messageBoxes().warning(
            QStringLiteral("The preview was written to file ") + QDir::toNativeSeparators(page) +
            QStringLiteral(", but it could not be opened.") + NoOpenerAdvice());
}

void WebExport::exportSingingPage() {
    MessageBoxes& boxes = m_editor.messageBoxes();
    const QString music = m_editor.musicPath();
    if (music.isEmpty()) {
        boxes.warning(QStringLiteral("The page plays the song's music: import the music file "
                                     "first."));
        return;
    }
    // Browsers play no MIDI.
    if (QStringList{QStringLiteral("mid"), QStringLiteral("midi"), QStringLiteral("kar")}.contains(
            QFileInfo(music).suffix(), Qt::CaseInsensitive)) {
        boxes.warning(QStringLiteral("Browsers do not play MIDI music: import an MP3, OGG or WAV "
                                     "recording of the song first."));
        return;
    }
    m_editor.applySaveDefaults();
    CommonDialog& cd = m_editor.dialog();
    cd.setFileDialog(QStringLiteral("Web pages|*.html"), 1, QStringLiteral("html"),
                     CommonDialog::SaveWithPrompt, QStringLiteral("Select the destination file "),
                     m_editor.suggestedFileName(QStringLiteral(".html")));
    // A cancelled dialog leaves the name empty, and the method returns below.
    const QString page = cd.ShowSave() ? cd.FileName : QString();
    if (page.isEmpty())
        return;
    // The question is only put when the music path names an existing file; otherwise copy is false
    // and nobody is asked.
    const bool copy =
        QFileInfo(music).isFile() &&
        boxes.question(QStringLiteral("Copy the music file beside the page, so that the page "
                                      "and its music go together?"),
                       false) == MessageBoxes::Answer::Yes;
    // WriteSingingPage returns an empty string on success, or the error text shown below.
    const QString error =
        WriteSingingPage(SongFromState(m_editor.state(), m_editor.locale()), music, page, copy);
    if (error.isEmpty())
        boxes.information(QStringLiteral("Your song has been saved to file ") + page);
    else
        boxes.warning(QStringLiteral("The page was not written: ") + error);
}

void WebExport::viewReadme() {
    // The readme comes from the program folder even when a separate data folder is set.
    const QString page = JoinPath(m_programFolder, QStringLiteral("readme.htm"));
    if (!m_open(page))
        m_editor.messageBoxes().warning(QStringLiteral("The help page ") +
                                        QDir::toNativeSeparators(page) +
                                        QStringLiteral(" could not be opened.") + NoOpenerAdvice());
}
