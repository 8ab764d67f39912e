/*
 * Helpers the editor uses to save and open song files: the default title and author texts, a save
 * that asks for a file name through CommonDialog and writes the record as the whole file, a
 * whole-file read, and a message about how a save went.
 */
#include "maker/songfile.h"

#include "common/dialogs/commondialog.h"
#include "common/dialogs/messageboxes.h"
#include "common/wholefile.h"
#include "songdata/tcvn3.h"

#include <QFile>

QByteArray DefaultSongTitle() {
    return QByteArrayLiteral("A Song made by Sonvela File Maker version 1.0");
}

// The date uses the locale's short format and is converted to TCVN3 to match the other byte texts.
QByteArray DefaultSongAuthor(const QDate& today, const QLocale& locale) {
    return QByteArrayLiteral("Created in : ") +
           Tcvn3::fromUnicode(locale.toString(today, QLocale::ShortFormat)) +
           QByteArrayLiteral(" - by Quorvin");
}

bool SaveSongFile(const QByteArray& record, CommonDialog& cd, QString& filename) {
    // filename seeds the dialog and is then overwritten. It becomes the chosen name when ShowSave
    // returns true and is empty otherwise. An empty name returns false without writing.
    cd.setFileDialog(QStringLiteral("Sonvela files|*.svl"), 1, QStringLiteral("svl"),
                     CommonDialog::SaveWithPrompt, QStringLiteral("Select the destination file "),
                     filename);
    // A cancelled dialog keeps the suggested name.
    filename = cd.ShowSave() ? cd.FileName : QString();
    if (filename.isEmpty())
        return false;

    return WriteWholeFile(filename, record);
}

std::optional<QByteArray> ReadSongFile(const QString& filename) {
    return ReadWholeFile(filename);
}

// The message names the file in both cases, so callers pass only a name the author chose.
void ReportSaved(MessageBoxes& boxes, const QString& filename, bool written) {
    if (written)
        boxes.information(QStringLiteral("Your song has been saved to file ") + filename);
    else
        boxes.warning(QStringLiteral("Your song could not be saved to file ") + filename);
}
