#include "maker/songfile.h"

#include "common/dialogs/commondialog.h"
#include "common/wholefile.h"
#include "songdata/tcvn3.h"

#include <QFile>

QByteArray DefaultSongTitle() {
    return QByteArrayLiteral("A Song made by Sonvela File Maker version 1.0");
}

QByteArray DefaultSongAuthor(const QDate& today, const QLocale& locale) {
    return QByteArrayLiteral("Created in : ") +
           Tcvn3::fromUnicode(locale.toString(today, QLocale::ShortFormat)) +
           QByteArrayLiteral(" - by Quorvin");
}

bool SaveTextControl(const QByteArray& TB, CommonDialog& cd, QString& filename) {
    cd.setFileDialog(QStringLiteral("Sonvela files|*.svl"), 1, QStringLiteral("svl"),
                     CommonDialog::SaveWithPrompt, QStringLiteral("Select the destination file "),
                     filename);
    cd.ShowSave();
    filename = cd.FileName;
    if (filename.isEmpty())
        return false;

    return WriteWholeFile(filename, TB);
}

std::optional<QByteArray> ReadTextFileContents(const QString& filename) {
    return ReadWholeFile(filename);
}
