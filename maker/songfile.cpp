#include "songfile.h"

#include "commondialog.h"
#include "tcvn3.h"
#include "wholefile.h"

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
    cd.Filter = QStringLiteral("Sonvela files|*.svl");
    cd.FilterIndex = 1;
    cd.DefaultExt = QStringLiteral("svl");
    cd.Flags = 34822;
    cd.DialogTitle = QStringLiteral("Select the destination file ");
    cd.FileName = filename;
    cd.CancelError = false;
    cd.ShowSave();
    filename = cd.FileName;
    if (filename.isEmpty())
        return false;

    return WriteWholeFile(filename, TB);
}

std::optional<QByteArray> ReadTextFileContents(const QString& filename) {
    return ReadWholeFile(filename);
}
